// The real game and the real server, with a link between them that carries a request to the server and then
// breaks before the answer is back: the commonest fault of a game played on the move.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "CuttingProxy.h"
#include "backend/player/UserDataManager.h"
#include "drive/Drive.h"
#include "drive/Script.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/runtime/Format.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/server/ServerProcess.h"

namespace tessivar {
namespace {

constexpr const char* EnterLobby =
    "ready title.start\n tap title.start\n until lobby\n gone fade\n ready lobby.mail";

struct SlowCutLink : testing::Test {
    SlowCutLink() {
        for (const char* line : {"No answer to", "could not be read yet", "[Cloud]", "connection"})
            drive.Allow(line);
        Run("language en");
    }

    void EnterAsOnboardedPlayer() { Run("include onboarded.steps\n profile {\"shopUnlocked\": true}"); }

    void Run(const std::string& commands) {
        std::istringstream script(commands);
        RunScript(drive, script, "tests/journeys/lobby/inline");
    }

    // Runs `tessivar-server` on the server's database, as an operator would.
    std::string Operate(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ServerProgram());
        arguments.insert(arguments.begin() + 2, {"--database", database});
        ChildProcess command(arguments);
        EXPECT_EQ(command.Wait(), 0) << command.output;
        return command.output;
    }

    Value Stored(const std::string& suffix = {}) { return ValueFromJson(Operate({"get", Path(suffix)})); }
    std::string Path(const std::string& suffix = {}) const {
        return "users/" + UserDataManager::Instance().UserId() + suffix;
    }
    int StoredGold() { return static_cast<int>(Stored()["gold"].Or<std::int64_t>(-1)); }

    // The lobby reads the mail as it opens.
    void PostMailAndReenter(const std::string& id, int gold, int month) {
        Operate({"set", Path("/mail/" + id),
                 Format(R"({{"title": "{0}", "rewards": {{"gold": {1}}}, )"
                        R"("createdAt": {{"$timestamp": "2026-0{2}-01T00:00:00Z"}}, )"
                        R"("expiresAt": {{"$timestamp": "2099-01-01T00:00:00Z"}}}})",
                        id, gold, month)});
        drive.Restart();
        Run(EnterLobby);
    }

    // Taps `control` with the answers kept from the game, and cuts the game off `tunnel` later.
    void TapIntoATunnel(const std::string& control,
                        std::chrono::milliseconds tunnel = std::chrono::seconds(1)) {
        cutAt = std::chrono::steady_clock::now() + tunnel;
        proxy.EnterTunnel(tunnel);
        Run("tap " + control);
    }

    // Once the link is back the game reads the outcome from the server at once: a player in the shop or the
    // mailbox does not wait for the dead connection to time out, which takes ten seconds.
    void ExpectTheOutcomeShownSoonAfterTheCut() {
        using namespace std::chrono_literals;
        EXPECT_LT(std::chrono::steady_clock::now() - cutAt, 4s) << "from the cut to the outcome shown";
    }

    std::chrono::steady_clock::time_point cutAt;

    const TemporaryFolder folder;
    const std::string database = folder / "server.db";
    ServerProcess server{database};
    CuttingProxy proxy{server.url.address.port};
    Drive drive{
        {.dataDir = folder / "game", .serverUrl = Format("ws://127.0.0.1:{0}", proxy.Port()), .seed = 1},
        {1280, 720}};
};

TEST_F(SlowCutLink, AMailClaimWhoseAnswerIsLostIsShownAsClaimedAndNeverPaysTwice) {
    EnterAsOnboardedPlayer();
    const int before = StoredGold();
    PostMailAndReenter("Gift", 500, 1);
    Run("tap lobby.mail\n until mailbox.subject Gift");
    TapIntoATunnel("mailbox.claim");
    Run("until rewards.cell x500");
    ExpectTheOutcomeShownSoonAfterTheCut();
    Run(Format(R"(wait 0.5
                  tap rewards.ok
                  gone rewards
                  disabled mailbox.claim
                  wait 1
                  tap mailbox.close
                  until lobby.gold {0})",
               before + 500));
    EXPECT_EQ(StoredGold(), before + 500);
    EXPECT_EQ(Stored("/mail/Gift")["claimed"], Value(true));

    // The next claim is saved on top of what the server holds, not over it.
    PostMailAndReenter("More", 50, 2);
    Run("tap lobby.mail\n until mailbox.subject More\n tap mailbox.claim\n until rewards.cell x50\n wait "
        "0.5\n"
        " tap rewards.ok\n gone rewards\n wait 1\n tap mailbox.close");
    Run(Format("until lobby.gold {0}", before + 550));
    EXPECT_EQ(StoredGold(), before + 550);
}

TEST_F(SlowCutLink, APurchaseWhoseAnswerIsLostOpensThePackThatWasPaidFor) {
    EnterAsOnboardedPlayer();
    const int packsBefore = static_cast<int>(Stored()["gachaPity"]["totalPacks"].Or<std::int64_t>(-1));
    const int before = StoredGold();
    ASSERT_GE(before, 100);
    Run("tap lobby.shop\n ready shop.purchase");
    TapIntoATunnel("shop.purchase");
    Run("ready shop.openAll");
    ExpectTheOutcomeShownSoonAfterTheCut();
    Run(Format(R"(expect shop.gold {0}
                  absent shop.refusal)",
               before - 100));
    EXPECT_EQ(StoredGold(), before - 100);
    EXPECT_EQ(Stored()["gachaPity"]["totalPacks"], Value(packsBefore + 1));

    drive.Restart();
    Run(EnterLobby);
    EXPECT_EQ(UserDataManager::Instance().Profile()->gold, before - 100);
    EXPECT_EQ(UserDataManager::Instance().Profile()->gachaPity.totalPacks, packsBefore + 1);
}

// The server carries the purchase out and is killed before its answer is out; started again, it is what the
// game reads back.
TEST_F(SlowCutLink, APurchaseWhoseServerDiesBeforeAnsweringOpensThePackThatWasPaidFor) {
    using namespace std::chrono_literals;
    EnterAsOnboardedPlayer();
    const int before = StoredGold();
    ASSERT_GE(before, 100);
    Run("tap lobby.shop\n ready shop.purchase");
    proxy.EnterTunnel(3s);
    Run("tap shop.purchase");
    for (int poll = 0; poll < 100 && StoredGold() == before; ++poll)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(StoredGold(), before - 100) << "the server has carried the purchase out";
    server.Signal(SIGKILL);
    server.Wait();
    const ServerProcess restarted(database, server.url.address.port);

    Run("ready shop.openAll");
    Run(Format("expect shop.gold {0}\n absent shop.refusal", before - 100));
    EXPECT_EQ(StoredGold(), before - 100);
    drive.Restart();
    Run(EnterLobby);
    EXPECT_EQ(UserDataManager::Instance().Profile()->gold, before - 100);
}

// The lobby grants a new player the starter deck as they first enter it.
TEST_F(SlowCutLink, AStarterGrantWhoseAnswerIsLostGivesOneDeckAndItsGold) {
    Run(R"(profile {"displayName": "Tester", "tutorialCompleted": true, "lobbyTutorialDone": true}
           ready title.start)");
    TapIntoATunnel("title.start", std::chrono::seconds(2));
    Run("until lobby\n gone fade\n until lobby.battle Deck:");
    ExpectTheOutcomeShownSoonAfterTheCut();

    const auto decks = Operate({"list", Path("/decks")});
    EXPECT_EQ(std::ranges::count(decks, '\n'), 1) << decks;
    EXPECT_EQ(Stored()["starterDeckGranted"], Value(true));
    EXPECT_EQ(StoredGold(), UserDataManager::Instance().Profile()->gold);
    EXPECT_GT(StoredGold(), 0);

    drive.Restart();
    Run(EnterLobby);
    EXPECT_EQ(UserDataManager::Instance().Decks().size(), 1u);
    EXPECT_EQ(UserDataManager::Instance().Profile()->gold, StoredGold());
}

} // namespace
} // namespace tessivar
