/*
 * Plays whole matches between two game processes and one server process, steering each game by
 * scripts and judging it by its exit code. A test hands script steps to the games with Run, which
 * does not wait for them, and waits for a line of output where it must act from outside, such as
 * killing a process. It ends by waiting for the games to exit. Both games are already playing when
 * a test body begins.
 */
#include <csignal>
#include <optional>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "support/runtime/TemporaryFolder.h"

namespace tessivar {
namespace {

// Alice and Bruno have registered on a real server, been paired, and are playing their first turns.
class SlowPvp : public testing::Test {
protected:
    void SetUp() override { StartPlaying(alice, bruno); }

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
        // Both get the survivor's script before the kill, since which of them survives is known
        // only after asking Alice whether she is the master.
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
        // True when Alice has the role that is to be killed: with `master` false and Alice the
        // guest, false == false picks her.
        const bool aliceIsKilled = alice.IsMaster() == master;
        (aliceIsKilled ? alice : bruno).Signal(SIGKILL);
        auto& survivor = aliceIsKilled ? bruno : alice;
        EXPECT_EQ(survivor.Wait(), 0) << survivor.output;
    }

    // The order matters: the games need the server's address, and the server keeps its database in
    // the folder. Destruction runs backwards, so the folder goes last. The server is optional so
    // that a test can stop it and start another.
    const TemporaryFolder folder;
    std::optional<ServerProcess> server{std::in_place, folder / "server.db"};
    GameProcess alice{server->url, folder / "alice", 1};
    GameProcess bruno{server->url, folder / "bruno", 2};
};

TEST_F(SlowPvp, AWholeMatchGivesBothTheirResultAndRatingForGood) {
    // Alice gains what Bruno loses: 1211 after +21 means she began at 1190, and his 1189 after -21
    // means he began at 1210.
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
    // Read while the server still exists, because the reset below takes its address away.
    const auto port = server->url.address.port;
    server.reset();
    // Both must have failed to search before a server is back, or that search could succeed.
    AwaitBoth("Stranded.");

    // The same port and database let the running games reach the new server at the address they
    // hold, with the accounts they have.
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
    // One match in each record shows that the interrupted one counted for neither.
    alice.Run("until settings.record 0W / 1L");
    bruno.Run("until settings.record 1W / 0L");
    ExpectBothToFinish();
}

} // namespace
} // namespace tessivar
