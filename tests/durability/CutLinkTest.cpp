// The real game and the real server, with a link between them that carries a request to the server and then
// breaks before the answer is back: the commonest fault of a game played on the move.
#include <filesystem>
#include <sstream>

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
        Run(R"(include onboarded.steps
               profile {"shopUnlocked": true})");
        userId = UserDataManager::Instance()->UserId();
    }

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
    std::string Path(const std::string& suffix = {}) const { return "users/" + userId + suffix; }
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

    // Taps `control` with the answers kept from the game, and then cuts the game off.
    void TapIntoATunnel(const std::string& control) {
        proxy.SilenceAnswers();
        Run("tap " + control + "\n wait 1");
        proxy.Cut();
    }

    const TemporaryFolder folder;
    const std::string database = folder / "server.db";
    ServerProcess server{database};
    CuttingProxy proxy{server.url.address.port};
    Drive drive{
        {.dataDir = folder / "game", .serverUrl = Format("ws://127.0.0.1:{0}", proxy.Port()), .seed = 1},
        {1280, 720}};
    std::string userId;
};

TEST_F(SlowCutLink, AMailClaimWhoseAnswerIsLostIsShownAsClaimedAndNeverPaysTwice) {
    const int before = StoredGold();
    PostMailAndReenter("Gift", 500, 1);
    Run("tap lobby.mail\n until mailbox.subject Gift");
    TapIntoATunnel("mailbox.claim");
    Run(Format(R"(until rewards.cell x500
                  wait 0.5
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
    const int packsBefore = static_cast<int>(Stored()["gachaPity"]["totalPacks"].Or<std::int64_t>(-1));
    const int before = StoredGold();
    ASSERT_GE(before, 100);
    Run("tap lobby.shop\n ready shop.purchase");
    TapIntoATunnel("shop.purchase");
    Run(Format(R"(ready shop.openAll
                  expect shop.gold {0}
                  absent shop.refusal)",
               before - 100));
    EXPECT_EQ(StoredGold(), before - 100);
    EXPECT_EQ(Stored()["gachaPity"]["totalPacks"], Value(packsBefore + 1));

    drive.Restart();
    Run(EnterLobby);
    EXPECT_EQ(UserDataManager::Instance()->Profile()->gold, before - 100);
    EXPECT_EQ(UserDataManager::Instance()->Profile()->gachaPity.totalPacks, packsBefore + 1);
}

} // namespace
} // namespace tessivar
