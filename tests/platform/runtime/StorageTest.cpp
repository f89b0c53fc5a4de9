#include <gtest/gtest.h>

#include "platform/runtime/Files.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

TEST(Preferences, KeepTheirTypesOverARestart) {
    const TemporaryFolder folder;
    {
        TestRuntime runtime(1, folder.Path());
        runtime.preferences.SetInt("count", 3);
        runtime.preferences.SetFloat("volume", 1);
        runtime.preferences.SetString("name", "한글");
    }
    const TestRuntime runtime(1, folder.Path());
    EXPECT_EQ(runtime.preferences.GetInt("count"), 3);
    EXPECT_EQ(runtime.preferences.GetFloat("volume"), 1);
    EXPECT_EQ(runtime.preferences.GetInt("volume", -1), -1);
    EXPECT_EQ(runtime.preferences.GetString("name"), "한글");
}

TEST(Preferences, ACorruptFileIsSetAsideAndAFailedSaveIsReported) {
    const TemporaryFolder folder;
    TestRuntime runtime;
    ReplaceFile(folder / "p.json", "{\"count\": 3,");
    EXPECT_FALSE(Preferences(folder / "p.json").HasKey("count"));
    EXPECT_EQ(ReadFile(folder / "p.json.corrupt"), "{\"count\": 3,");
    EXPECT_EQ(runtime.warnings.size(), 1u);

    Preferences homeless(folder / "missing/p.json");
    homeless.SetInt("count", 1);
    homeless.Save();
    EXPECT_EQ(runtime.errors.size(), 1u);
}

TEST(Assets, AbsenceIsAnAnswerAndPathsStayInside) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "a.txt", "a");
    const Assets assets(folder.Path());
    EXPECT_EQ(assets.Read("a.txt"), "a");
    const auto roundabout = "../" + folder.Path().substr(folder.Path().rfind('/') + 1) + "/a.txt";
    for (const auto& path : {std::string("b.txt"), std::string(), folder / "a.txt", roundabout})
        EXPECT_EQ(assets.Read(path), std::nullopt) << path;
}

} // namespace
} // namespace tessivar
