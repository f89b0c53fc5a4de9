#include <csignal>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "platform/runtime/Format.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/server/ServerProcess.h"

namespace tessivar {
namespace {

// A game in a process of its own, which takes its taps from the test. It stands still whenever it has run
// out of them, so during a battle it must always have been given enough.
class GameProcess : public ChildProcess {
public:
    GameProcess(const ServerUrl& server, const std::string& dataDir, int seed)
        : ChildProcess({std::filesystem::path(ServerProgram()).replace_filename("tessivar-drive"),
                        "--verbose", "--server", server.ToString(), "--data-dir", dataDir, "--seed",
                        std::to_string(seed), "-"}) {}

    // Returns at once; the game works through the script meanwhile.
    void Run(const std::string& script) const { Send(script + "\n"); }

    // Ends in the deck browser, with PvP unlocked.
    void Register(std::string_view name, int rating) const {
        Run("language en");
        Run(R"(profile {"tutorialCompleted": true, "lobbyTutorialDone": true, "pvpUnlocked": true, "rating": )" +
            std::to_string(rating) + "}");
        Run(Format(R"(include tests/journeys/lobby/enter.steps
                      until nickname
                      type {0}
                      ready nickname.confirm
                      tap nickname.confirm
                      until lobby.name {0}
                      until lobby.battle Deck:
                      include tests/pvp/speed-deck.steps
                      say Registered.)",
                   name));
    }

    bool IsMaster() { return AwaitLine("Spawned: authority=").starts_with("True"); }
};

// Alice and Bruno have registered on a real server, been paired, and are playing their first turns.
class SlowPvp : public testing::Test {
protected:
    void SetUp() override {
        alice.Register("Alice", 1190);
        bruno.Register("Bruno", 1210);
        AwaitBoth("Registered.");
        RunBoth("include tests/pvp/search.steps");
        alice.Run("until enemy.name Bruno\n expect player.name Alice");
        bruno.Run("until enemy.name Alice\n expect player.name Bruno");
        RunBoth("play 3\n say Playing.");
    }

    void RunBoth(const std::string& script) const {
        alice.Run(script);
        bruno.Run(script);
    }

    void AwaitBoth(const std::string& line) {
        alice.AwaitLine(line);
        bruno.AwaitLine(line);
    }

    void ExpectBothToFinish() {
        for (auto* game : {&alice, &bruno})
            EXPECT_EQ(game->Wait(), 0) << game->output;
    }

    // The other one wins, can search again, and still has the win after a restart.
    void KillOnePeer(bool master) {
        RunBoth(R"(until result.title VICTORY
                   expect result.subtitle connection to your opponent was lost
                   until result.ratingChange +
                   include tests/pvp/search-again.steps
                   wait 2
                   expect matching.spinner
                   tap matching.cancel
                   wait 1
                   include tests/pvp/reopen-settings.steps
                   until settings.record 1W / 0L)");
        AwaitBoth("Playing.");
        const bool aliceIsKilled = alice.IsMaster() == master;
        (aliceIsKilled ? alice : bruno).Signal(SIGKILL);
        auto& survivor = aliceIsKilled ? bruno : alice;
        EXPECT_EQ(survivor.Wait(), 0) << survivor.output;
    }

    const TemporaryFolder folder;
    std::optional<ServerProcess> server{std::in_place, folder / "server.db"};
    GameProcess alice{server->url, folder / "alice", 1};
    GameProcess bruno{server->url, folder / "bruno", 2};
};

TEST_F(SlowPvp, AWholeMatchGivesBothTheirResultAndRatingForGood) {
    alice.Run(R"(autoplay
                 expect result.title VICTORY
                 expect result.subtitle You won
                 until result.rating 1211
                 until result.ratingChange +21
                 include tests/pvp/back-to-lobby.steps
                 include tests/pvp/reopen-settings.steps
                 until settings.record 1W / 0L
                 expect lobby.rank Diamond IV)");
    bruno.Run(R"(pass
                 expect result.title DEFEAT
                 until result.rating 1189
                 until result.ratingChange -21
                 include tests/pvp/back-to-lobby.steps
                 include tests/pvp/reopen-settings.steps
                 until settings.record 0W / 1L
                 expect lobby.rank Gold I)");
    ExpectBothToFinish();
}

TEST_F(SlowPvp, TheGuestWinsWhenTheMasterIsKilled) {
    KillOnePeer(true);
}

TEST_F(SlowPvp, TheMasterWinsWhenTheGuestIsKilled) {
    KillOnePeer(false);
}

// Neither can tell who was cut off, so the match ends for both without a result.
TEST_F(SlowPvp, BothOutliveTheServerAndMeetAgainWhenItIsBack) {
    RunBoth(R"(allow No connection
               allow ConnectionLost
               until result.title CONNECTION LOST
               expect result.subtitle without a result
               include tests/pvp/search-again.steps
               until matching.status join the queue
               absent matching.spinner
               tap matching.cancel
               say Stranded.)");
    AwaitBoth("Playing.");
    const auto port = server->url.address.port;
    server.reset();
    AwaitBoth("Stranded.");

    server.emplace(folder / "server.db", port);
    RunBoth("include tests/pvp/search.steps\n play 2");
    alice.Run(R"(expect enemy.name Bruno
                 tap battle.settings
                 ready battleSettings.surrender
                 tap battleSettings.surrender
                 ready battleSettings.exit.confirm
                 tap battleSettings.exit.confirm
                 until result.title DEFEAT)");
    bruno.Run("until result.title VICTORY\n expect result.subtitle You won");
    RunBoth("include tests/pvp/back-to-lobby.steps\n include tests/pvp/reopen-settings.steps");
    alice.Run("until settings.record 0W / 1L");
    bruno.Run("until settings.record 1W / 0L");
    ExpectBothToFinish();
}

} // namespace
} // namespace tessivar
