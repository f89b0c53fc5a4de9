/*
 * Feeds FuzzBattleMessages the inputs saved on disk and 500 more generated from fixed seeds, and
 * fails as soon as a call returns a value instead of an empty optional.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/net/MessageFuzzer.h"

namespace tessivar {
namespace {

TEST(SlowMessageFuzz, SavedCasesDoNoHarm) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator("tests/net/fuzz/cases")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        EXPECT_EQ(FuzzBattleMessages(input), std::nullopt) << entry.path();
        ++replayed;
    }
    // Without this check an empty folder would pass with nothing replayed.
    EXPECT_GT(replayed, 0);
}

TEST(SlowMessageFuzz, GeneratedInputsDoNoHarm) {
    for (std::uint64_t seed = 1; seed <= 500; ++seed)
        ASSERT_EQ(FuzzBattleMessages(GenerateFuzzInput(seed)), std::nullopt) << "seed " << seed;
}

} // namespace
} // namespace tessivar
