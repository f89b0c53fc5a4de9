// The real game and the real server, whose sessions are lost and then brought back: an answer of "not signed
// in" to the stored session, which anyone on the path of a link without TLS can send as well.
#include <filesystem>

#include <gtest/gtest.h>

#include "RealGame.h"
#include "backend/player/UserDataManager.h"
#include "drive/Drive.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/server/ServerProcess.h"

namespace tessivar {
namespace {

namespace fs = std::filesystem;

struct SlowLostSession : testing::Test {
    SlowLostSession() {
        for (const char* line : {"does not accept the session", "Failed to load data", "Not signed in",
                                 "[Mail]", "[Cloud]", "could not be read yet"})
            drive.Allow(line);
    }

    void Run(const std::string& commands) { RunSteps(drive, commands); }
    std::string Operate(std::vector<std::string> arguments) {
        return tessivar::Operate(database, std::move(arguments));
    }

    // The files of the game's data folder with what they hold, but the log.
    std::map<std::string, std::string> GameFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder / "game"))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files[entry.path().filename()] = ReadFile(entry.path()).value_or("");
        return files;
    }

    const TemporaryFolder folder;
    const std::string database = folder / "server.db";
    ServerProcess server{database};
    Drive drive{{.dataDir = folder / "game",
                 .serverUrl = Format("ws://127.0.0.1:{0}", server.url.address.port),
                 .seed = 1},
                {1280, 720}};
};

TEST_F(SlowLostSession, APlayerWhoseSessionTheServerLostIsBackInTheirAccountOnceItReturns) {
    Run("language en\n include onboarded.steps");
    const std::string userId = UserDataManager::Instance().UserId();
    Operate({"merge", "users/" + userId, R"({"gold": 500, "dust": 200})"});
    const std::string listed = Operate({"list", "sessions"});
    const auto sessions = Split(Trim(listed), '\n');
    ASSERT_EQ(sessions.size(), 1u);
    const std::string session = "sessions/" + std::string(sessions[0]);
    const std::string stored = Operate({"get", session});
    const auto files = GameFiles();

    Operate({"delete", session});
    drive.Restart();
    Run(R"(ready title.start
           tap title.start
           until lobby.loading.text Your data could not be loaded
           wait 8
           expect lobby.loading.text Your data could not be loaded)");
    EXPECT_EQ(GameFiles(), files);
    EXPECT_EQ(Split(Trim(Operate({"list", "users"})), '\n').size(), 1u) << "no guest account was made";

    Operate({"set", session, stored});
    Run("until lobby.gold 500");
    EXPECT_EQ(UserDataManager::Instance().UserId(), userId);
    EXPECT_EQ(UserDataManager::Instance().Profile()->dust, 200);
}

} // namespace
} // namespace tessivar
