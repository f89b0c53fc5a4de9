// The real game and the real server, with a link between them that carries a request to the server and then
// breaks before the answer is back: the commonest fault of a game played on the move.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <list>
#include <optional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "CuttingProxy.h"
#include "RealGame.h"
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
        for (const char* line : {"No answer to", "could not be read yet", "[Cloud]", "connection", "[Mail]"})
            drive.Allow(line);
        Run("language en");
    }

    void EnterAsOnboardedPlayer() { Run("include onboarded.steps\n profile {\"shopUnlocked\": true}"); }

    void Run(const std::string& commands) { RunSteps(drive, commands); }
    std::string Operate(std::vector<std::string> arguments) {
        return tessivar::Operate(database, std::move(arguments));
    }

    Value Stored(const std::string& suffix = {}) { return StoredAt(Path(suffix)); }
    Value StoredAt(const std::string& path) { return ValueFromJson(Operate({"get", path})); }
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

// A disenchant and then a craft of one card, each tapped into a tunnel: the card panel, and the wallet of the
// deck builder beneath it, show the dust and the copies that the server stores.
TEST_F(SlowCutLink, ACardExchangeWhoseAnswerIsLostShowsWhatIsStored) {
    EnterAsOnboardedPlayer();
    Operate({"merge", Path(), R"({"dust": 100})"});
    drive.Restart();
    Run(std::string(EnterLobby) +
        "\n tap lobby.decks\n ready decks.edit\n tap decks.edit\n until collection.card\n wait 0.5\n"
        " tap builder.search\n type Explosion Imp\n wait 0.5\n"
        " hold collection.card 0.5\n ready detail.disenchant\n expect detail.owned 2");
    for (const auto& [control, owned] : {std::pair("detail.disenchant", 1), std::pair("detail.craft", 2)}) {
        SCOPED_TRACE(control);
        const Value before = Stored()["dust"];
        TapIntoATunnel(control);
        Run(Format("until detail.owned {0}", owned));
        ExpectTheOutcomeShownSoonAfterTheCut();
        const Value stored = Stored()["dust"];
        EXPECT_NE(stored, before) << "the server carried it out";
        const auto dust = stored.Or<std::int64_t>(-1);
        Run(Format("expect detail.dust {0}\n wait 1\n tap detail.close\n gone detail\n"
                   " expect builder.dust {0}\n hold collection.card 0.5\n ready detail.disenchant",
                   dust));
        EXPECT_EQ(UserDataManager::Instance().Profile()->dust, dust);
        EXPECT_EQ(UserDataManager::Instance().GetOwnedCardCount(100), owned);
    }
}

// Each change is carried out by the server, which is killed before its answer is out and started again on
// the same data; the game reads the outcome back from it. One player goes through them in turn, so that each
// later save is made on top of the earlier changes.
TEST_F(SlowCutLink, ChangesWhoseServerDiesBeforeAnsweringAreMadeOnce) {
    using namespace std::chrono_literals;
    struct Change {
        const char* name;
        std::function<void()> reach;
        const char* control;
        // The answers are kept from the game from the tap on, or from when the game logs this line.
        const char* sentAfter;
        // Whether the server has carried it out, from what it stores under the player's path.
        std::function<bool(const std::string&)> applied;
        // What the screen says afterwards, and what the game holds after a restart.
        std::function<void()> shown, kept;
    };
    int gold = 0;
    Value dust;
    const auto profile = [] { return *UserDataManager::Instance().Profile(); };
    const Change changes[] = {
        {"the starter grant",
         [&] {
             Run(R"(profile {"displayName": "Tester", "tutorialCompleted": true, "lobbyTutorialDone": true, "shopUnlocked": true}
                    ready title.start)");
         },
         "title.start", "Auto-granting starter deck",
         [&](const std::string& user) { return StoredAt(user)["starterDeckGranted"] == Value(true); },
         [&] {
             Run("until lobby\n gone fade\n until lobby.battle Deck:");
             gold = StoredGold();
             EXPECT_GT(gold, 0);
         },
         [&] {
             EXPECT_EQ(std::ranges::count(Operate({"list", Path("/decks")}), '\n'), 1);
             EXPECT_EQ(UserDataManager::Instance().Decks().size(), 1u);
         }},
        {"a mail claim",
         [&] {
             PostMailAndReenter("Gift", 500, 1);
             Run("tap lobby.mail\n until mailbox.subject Gift");
         },
         "mailbox.claim", nullptr,
         [&](const std::string& user) { return StoredAt(user + "/mail/Gift")["claimed"] == Value(true); },
         [&] {
             gold += 500;
             Run(Format("until rewards.cell x500\n wait 0.5\n tap rewards.ok\n gone rewards\n disabled "
                        "mailbox.claim\n"
                        " wait 1\n tap mailbox.close\n until lobby.gold {0}",
                        gold));
         },
         [&] { EXPECT_EQ(profile().gold, gold); }},
        {"a shop purchase", [&] { Run("tap lobby.shop\n ready shop.purchase"); }, "shop.purchase", nullptr,
         [&](const std::string& user) { return StoredAt(user)["gold"] == Value(gold - 100); },
         [&] {
             gold -= 100;
             Run(Format("ready shop.openAll\n expect shop.gold {0}\n absent shop.refusal", gold));
         },
         [&] { EXPECT_EQ(profile().gachaPity.totalPacks, 1); }},
        {"a disenchant",
         [&] {
             dust = Stored()["dust"];
             Run("tap lobby.decks\n ready decks.edit\n tap decks.edit\n until collection.card\n wait 0.5\n"
                 " tap builder.search\n type Explosion Imp\n wait 0.5\n"
                 " hold collection.card 0.5\n ready detail.disenchant\n expect detail.name Explosion Imp");
         },
         "detail.disenchant", nullptr,
         [&](const std::string& user) { return StoredAt(user)["dust"] != dust; },
         [&] {
             dust = Stored()["dust"];
             Run(Format("until detail.owned 1\n expect detail.dust {0}", dust.Or<std::int64_t>(-1)));
         },
         [&] {
             EXPECT_EQ(Value(profile().dust), dust);
             EXPECT_EQ(UserDataManager::Instance().GetOwnedCardCount(100), 1);
         }},
        {"a craft",
         [&] {
             dust = Value(100);
             Operate({"merge", Path(), R"({"dust": 100})"});
             drive.Restart();
             Run(std::string(EnterLobby) +
                 "\n tap lobby.decks\n ready decks.edit\n tap decks.edit\n until collection.card\n wait 0.5\n"
                 " tap builder.search\n type Explosion Imp\n wait 0.5\n"
                 " hold collection.card 0.5\n ready detail.craft\n expect detail.name Explosion Imp\n"
                 " expect detail.owned 1");
         },
         "detail.craft", nullptr, [&](const std::string& user) { return StoredAt(user)["dust"] != dust; },
         [&] {
             dust = Stored()["dust"];
             Run(Format("until detail.owned 2\n expect detail.dust {0}", dust.Or<std::int64_t>(-1)));
         },
         [&] {
             EXPECT_EQ(Value(profile().dust), dust);
             EXPECT_EQ(UserDataManager::Instance().GetOwnedCardCount(100), 2);
         }},
    };

    std::list<ServerProcess> restarted;
    ServerProcess* live = &server;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.reach();
        // The game may hold its frame while it waits for the answer, so the server dies from another thread.
        // It is started again between frames: a process outlives only the thread that started it.
        std::atomic<bool> applied = false, killed = false;
        const std::size_t starts = restarted.size();
        std::jthread killer([&, user = Path()] {
            for (int poll = 0; poll < 250 && !applied; ++poll) {
                applied = change.applied(user);
                if (!applied) std::this_thread::sleep_for(20ms);
            }
            live->Signal(SIGKILL);
            live->Wait();
            killed = true;
        });
        auto restart = [&, killed = &killed, done = false]() mutable {
            if (done || !*killed) return;
            live = &restarted.emplace_back(database, server.url.address.port);
            done = true;
        };
        Pilot& pilot = drive.GetPilot();
        pilot.afterStep = [restart, then = pilot.afterStep]() mutable {
            then();
            restart();
        };
        std::optional<Owner> listening;
        if (change.sentAfter) {
            Runtime::Current().log.threshold = LogLevel::Info;
            Runtime::Current().log.OnLine.Subscribe(listening.emplace(),
                                                    [&](LogLevel, const std::string& line) {
                                                        if (line.find(change.sentAfter) != std::string::npos)
                                                            proxy.EnterTunnel(3s);
                                                    });
        } else {
            proxy.EnterTunnel(3s);
        }
        Run(Format("tap {0}", change.control));
        change.shown();
        listening.reset();
        killer.join();
        ASSERT_TRUE(applied) << "the server had carried it out when it was killed";
        ASSERT_EQ(restarted.size(), starts + 1) << "the server was started again";
        EXPECT_EQ(StoredGold(), gold);
        drive.Restart();
        Run(EnterLobby);
        EXPECT_EQ(profile().gold, gold);
        change.kept();
    }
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
