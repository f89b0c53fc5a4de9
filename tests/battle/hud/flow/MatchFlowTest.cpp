#include "../HudTest.h"
#include "backend/BackendServices.h"
#include "backend/player/UserDataManager.h"
#include "backend/progress/AchievementManager.h"
#include "battle/hud/BattleHUDController.h"
#include "battle/hud/flow/MatchClosing.h"
#include "battle/hud/flow/MatchReport.h"
#include "battle/hud/status/BattleStatusView.h"
#include "battle/views/status/PlayerPortraitView.h"
#include "content/audio/AudioDevice.h"
#include "content/audio/AudioManager.h"
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "net/flow/LostStart.h"
#include "platform/realtime/RelayFrame.h"
#include "platform/realtime/SessionPacket.h"
#include "platform/runtime/Clock.h"
#include "support/cloud/TestCloud.h"
#include "support/hud/TapPlayer.h"
#include "support/ui/TestScreen.h"

#include <QQmlComponent>

namespace tessivar {
namespace {

using MatchFlow = HudTest;
INSTANTIATE_TEST_SUITE_P(OnEitherPeer, MatchFlow, testing::Values(0, 1));

TEST_P(MatchFlow, ReplacesTheMarkedCardsAndWaitsForTheOpponent) {
    const bool goesFirst = match.State().firstPlayerSide == me;
    EXPECT_TRUE(Shows("loading"));
    ASSERT_TRUE(Awaits("coin"));
    EXPECT_EQ(AudioManager::Instance().CurrentBGM(), BGMType::Battle);
    pilot.Wait(2);
    EXPECT_TRUE(Shows("coin.result", goesFirst ? "first" : "second"));

    ASSERT_TRUE(Awaits("mulligan"));
    match.SetHand(me, {Bolt, Hex, Storm});
    pilot.Wait(0.3);
    for (const char* card : {"mulligan.card.0", "mulligan.card.1", "mulligan.card.2", "mulligan.card.1"})
        pilot.Tap(card);
    EXPECT_TRUE(Shows("mulligan.guide", "2"));
    pilot.Tap("mulligan.confirm");
    EXPECT_TRUE(Awaits("mulligan.waiting"));
    EXPECT_EQ(CardsShown("hand"), 0);

    match.PeerOf(foe)->RequestMulligan({});
    EXPECT_TRUE(Awaits("battle.banner", goesFirst ? "Your Turn" : "Enemy Turn"));
    hud.Settle();
    const auto& input = LocalBattle::Input();
    EXPECT_TRUE(input.GetCard(0) != Bolt && input.GetCard(1) == Hex && input.GetCard(2) != Storm);
    EXPECT_EQ(CardsShown("hand"), goesFirst ? 4 : 3);
    EXPECT_FALSE(Shows("mulligan"));
}

// The bar fills at once when the battle is ready, and stands full until the screen goes: at the latest a
// moment later, or as soon as the battle's setup begins.
TEST_P(MatchFlow, TheLoadingBarStandsFullBeforeTheScreenGoes) {
    EXPECT_TRUE(Shows("loading.status", "Loading..."));
    double fullSince = -1;
    ASSERT_TRUE(pilot.WaitUntil([&] {
        if (!Shows("loading")) return true;
        if (fullSince < 0 && pilot.Expect("loading.bar").property("value").toFloat() >= 1)
            fullSince = Time::Now();
        return false;
    }));
    ASSERT_GE(fullSince, 0) << "the screen went before the bar was full";
    EXPECT_LE(Time::Now() - fullSince, 0.32);
}

// A choice carried out before the screen opens leaves nothing to choose: the screen only waits.
TEST_P(MatchFlow, AChoiceMadeUnderTheCoinOpensTheMulliganLockedAndEmpty) {
    ASSERT_TRUE(pilot.WaitUntil([] { return LocalBattle::Phase() == GamePhase::Mulligan; }));
    ASSERT_FALSE(Shows("mulligan"));
    match.PeerOf(me)->RequestMulligan({});
    ASSERT_TRUE(Awaits("mulligan"));
    pilot.Wait(0.5);
    EXPECT_EQ(CardsShown("mulligan.card"), 0);
    EXPECT_TRUE(Shows("mulligan.waiting"));
    EXPECT_FALSE(pilot.CanTap("mulligan.confirm"));
    EXPECT_EQ(pilot.Expect("mulligan.guide").property("text").toString(), "");
}

// On a slow link the first side may come late and the own side later still; each has its own time.
TEST_P(MatchFlow, TheCoinWaitsForEachSideInTurn) {
    auto& block = match.Host().Match()->block;
    const int firstSide = match.State().firstPlayerSide;
    block.SetFirstPlayerSide(-1);
    LocalBattle::Input().SetMySide(-1);
    pilot.Wait(2.5);
    block.SetFirstPlayerSide(firstSide);
    pilot.Wait(2);
    LocalBattle::Input().SetMySide(me);
    EXPECT_TRUE(Awaits("coin.result", firstSide == me ? "first" : "second"));
}

TEST_P(MatchFlow, SkipsAMulliganThatEndedUnderTheCoin) {
    for (const int side : BothSides)
        match.Host().Match()->block.SetMulliganDoneOf(side, true);
    EXPECT_FALSE(pilot.WaitUntil([&] { return Shows("mulligan"); }, 6));
    EXPECT_EQ(CardsShown("hand"), match.State().handCount[me]);
    EXPECT_FALSE(Shows("battle.turn", "WAITING"));
}

TEST_P(MatchFlow, ATurnThatTimesOutDuringTargetingLeavesNothingLit) {
    hud.Arrange({CardOf(Slinger)});
    hud.TapCard(0);
    hud.TapCell(me, 0);
    ASSERT_EQ(Lit(BoardSide::Enemy).size(), 12u);
    EXPECT_TRUE(Awaits("timer.seconds", "3"));
    EXPECT_TRUE(Awaits("battle.turn", "ENEMY TURN"));
    EXPECT_THAT(Lit(BoardSide::Enemy), IsEmpty());
    EXPECT_THAT(Lit(BoardSide::Local), IsEmpty());
    EXPECT_EQ(CardsShown("hand"), 1);
}

TEST_P(MatchFlow, OnlyTheOwnBurntCardIsShown) {
    hud.Arrange(std::vector(MaxHandSize, Bolt));
    match.SetHand(foe, std::vector(MaxHandSize, Bolt));
    pilot.Tap("battle.endTurn");
    EXPECT_FALSE(pilot.WaitUntil([&] { return Shows("battle.toast"); }, 3));
    match.PeerOf(foe)->RequestEndTurn();
    EXPECT_TRUE(Awaits("battle.toast", "hand is full"));
    EXPECT_TRUE(Awaits("playedCard"));
    EXPECT_TRUE(pilot.WaitUntil(LocalBattle::CanProcessInput));
}

// On either peer, the side that is not to move is told so everywhere at once, and the turn's cue is the
// mover's.
TEST_P(MatchFlow, TheSideNotToMoveSeesTheOpponentsTurn) {
    struct Ear : AudioDevice {
        void PlayEffect(int, std::string_view clip, float) override {
            turnCues += clip == "Audio/Effects/TurnStart";
        }
        int turnCues = 0;
    };
    auto& ear = static_cast<Ear&>(Runtime::Current().services.Install<AudioDevice>(std::make_shared<Ear>()));
    const auto portraitOf = [&](const char* name) -> PlayerPortraitView& {
        return dynamic_cast<PlayerPortraitView&>(pilot.Expect(name));
    };
    const auto expectTurn = [&](bool mine) {
        SCOPED_TRACE(mine ? "own turn" : "opponent's turn");
        EXPECT_TRUE(Awaits("battle.turn", mine ? "MY TURN" : "ENEMY TURN"));
        hud.Settle();
        EXPECT_TRUE(Shows("battle.endTurn", mine ? "End Turn" : "Enemy Turn"));
        EXPECT_EQ(pilot.CanTap("battle.endTurn"), mine);
        EXPECT_EQ(portraitOf("player").IsMyTurn(), mine);
        EXPECT_EQ(portraitOf("enemy").IsMyTurn(), !mine);
    };
    hud.Arrange({});
    expectTurn(true);
    ear.turnCues = 0;
    pilot.Tap("battle.endTurn");
    expectTurn(false);
    EXPECT_EQ(ear.turnCues, 0);
    match.PeerOf(foe)->RequestEndTurn();
    expectTurn(true);
    EXPECT_EQ(ear.turnCues, 1);
}

// The end-turn button takes a new language at its next refresh, as the turn changes.
TEST_P(MatchFlow, TheEndTurnLabelTakesANewLanguageAtTheNextTurn) {
    hud.Arrange({});
    ASSERT_TRUE(Awaits("battle.endTurn", "End Turn"));
    LocaleManager::Instance().SetLocale(GameLanguage::Ko);
    hud.Settle();
    EXPECT_TRUE(Shows("battle.endTurn", "End Turn"));
    pilot.Tap("battle.endTurn");
    EXPECT_TRUE(Awaits("battle.endTurn", Loc::Get("battle.btn.enemy_turn")));
    match.PeerOf(foe)->RequestEndTurn();
    EXPECT_TRUE(Awaits("battle.endTurn", Loc::Get("battle.btn.end_turn")));
    EXPECT_NE(Loc::Get("battle.btn.end_turn"), "End Turn");
}

TEST_P(MatchFlow, SurrenderingIsADefeat) {
    hud.KeepHands();
    for (const char* button :
         {"battle.settings", "battleSettings.surrender", "battleSettings.exit.confirm"}) {
        pilot.Wait(0.5);
        pilot.Tap(button);
    }
    EXPECT_TRUE(Awaits("result.title", "DEFEAT"));
    EXPECT_EQ(match.PeerOf(foe).didWin, true);
}

// The glow over the own board goes with the own turn, whatever the phase; the turn plate with the phase.
TEST_P(MatchFlow, TheOwnBoardGlowsThroughoutTheOwnTurn) {
    hud.Arrange({Bolt});
    EXPECT_TRUE(pilot.WaitUntil([&] { return Shows("battle.turnGlow"); }));
    EXPECT_TRUE(Shows("battle.turn", "MY TURN"));
    match.PeerOf(me)->RequestSurrender();
    EXPECT_TRUE(Awaits("result.title", "DEFEAT"));
    EXPECT_TRUE(Shows("battle.turn", "WAITING"));
    EXPECT_TRUE(Shows("battle.turnGlow"));
}

// The tint fades on the game's clock, and stopping its fade leaves it where the fade had brought it.
TEST_P(MatchFlow, TheOwnBoardsTintFadesOutWithTheOwnTurnUnlessItsFadeIsStopped) {
    hud.Arrange({});
    const Widget glow = &pilot.Expect("battle.turnGlow");
    auto& status = *dynamic_cast<BattleHUDController&>(pilot.Expect("battle")).status;
    EXPECT_NEAR(glow.Alpha().get(), 0.15f, 0.005f);

    match.GiveTurnTo(foe);
    ASSERT_TRUE(pilot.WaitUntil([&] { return glow.Alpha().get() < 0.12f; }));
    status.StopBoardGlowEffect();
    const float stopped = glow.Alpha().get();
    pilot.Wait(1);
    EXPECT_GT(stopped, 0);
    EXPECT_FLOAT_EQ(glow.Alpha().get(), stopped);

    match.GiveTurnTo(me);
    pilot.Wait(1);
    EXPECT_NEAR(glow.Alpha().get(), 0.15f, 0.005f);
    match.GiveTurnTo(foe);
    pilot.Wait(1);
    EXPECT_FALSE(Shows("battle.turnGlow"));
}

TEST_P(MatchFlow, AnOpponentWhoLeavesDuringTheMulliganLoses) {
    ASSERT_TRUE(Awaits("mulligan"));
    match.PeerOf(foe)->RequestLeaveToLobby();
    EXPECT_TRUE(Awaits("result.subtitle", "connection"));
    EXPECT_TRUE(Shows("result.title", "VICTORY"));
    EXPECT_FALSE(Shows("mulligan"));
}

TEST_P(MatchFlow, AnOpponentWhoLeavesBeforeTheBattleSpawnsLoses) {
    dynamic_cast<SceneComponent&>(pilot.Expect("battle")).Destroy();
    pilot.Wait(0.1);
    match.PeerOf(me).settings.setupDuration = 5;
    // The master takes the other peer to a new battle only once the last has ended.
    match.Host().Match()->block.SetMatchEnded(true);
    InRuntime(match.Host().runtime, *match.Host().runner)->LoadScene(SceneManager::BuildIndexOf("Battle"));
    InRuntime(match.PeerOf(foe).runtime, *match.PeerOf(foe).runner)->Shutdown();

    ASSERT_TRUE(Awaits("result.title", "VICTORY"));
    EXPECT_EQ(LocalBattle::Phase(), GamePhase::Setup);
    pilot.Wait(2);
    EXPECT_TRUE(Shows("player.name", "Player"));
    EXPECT_TRUE(Shows("enemy.hp", "24"));
    for (const char* opening : {"loading", "coin", "mulligan"})
        EXPECT_FALSE(Shows(opening)) << opening;
    EXPECT_TRUE(pilot.CanTap("result.confirm"));
}

// The master's scene loads reach the guest, but nothing of the battle in them does, so it never spawns there:
// the guest is told so in the lobby, out of the session, and the master is not kept waiting for it.
TEST(MissingBattle, TakesThePlayerBackToTheLobbyOutOfTheSession) {
    HudMatch hud(TwoPeers(), 1);
    TestMatch& match = hud.match;
    Pilot& pilot = hud.pilot;
    dynamic_cast<SceneComponent&>(pilot.Expect("battle")).Destroy();
    // The master takes the other peer to a new battle only once the last has ended.
    match.Host().Match()->block.SetMatchEnded(true);
    pilot.Wait(0.1);
    const PlayerRef master = match.Host().Player();
    match.Network().RewriteFramesTo(1, [master](std::vector<std::uint8_t>& frame) {
        const auto relayed = RelayFrame::Parse(frame);
        if (!relayed || relayed->kind != RelayFrame::Kind::Data || relayed->player != master) return;
        const auto records = SessionPacket::Parse(relayed->body);
        if (!records) return;
        std::vector<std::uint8_t> kept;
        for (const auto& record : *records) {
            if (record.kind != SessionRecord::Kind::Tick && record.kind != SessionRecord::Kind::LoadScene)
                continue;
            const std::size_t start = static_cast<std::size_t>(record.body.data() - relayed->body.data()) - 3;
            kept.insert(kept.end(), relayed->body.begin() + static_cast<std::ptrdiff_t>(start),
                        relayed->body.begin() + static_cast<std::ptrdiff_t>(start + 3 + record.body.size()));
        }
        RelayFrame{RelayFrame::Kind::Data, master, kept}.WriteTo(frame);
    });
    InRuntime(match.Host().runtime, *match.Host().runner)->LoadScene(SceneManager::BuildIndexOf("Battle"));

    ASSERT_TRUE(pilot.WaitUntil([&] { return pilot.Find("loading"); }, 2));
    const double shown = Time::Now();
    ASSERT_TRUE(pilot.WaitUntil([&] { return SceneManager::Current().ActiveName() == "Lobby"; }, 20));
    // The whole wait for the spawn, and the failure held on the screen for a moment.
    EXPECT_GT(Time::Now() - shown, 11.9);
    EXPECT_TRUE(match.Guest().runner->HasShutDown());
    EXPECT_EQ(LostStart::Take(), LostStart::Cause::BattleMissing);
    EXPECT_EQ(match.Guest().didWin, std::nullopt) << "no result for a match that never began";
    pilot.Wait(1);
    EXPECT_TRUE(match.Host().didWin.has_value()) << "the master heard that the other peer left";
}

// The master's packets reach the guest with a load of the title in each: the guest leaves the session, with
// no result, and the master, whom the relay tells that the guest left, wins.
TEST_P(MatchFlow, AMasterThatKeepsSendingForgedRecordsIsLeftWithoutAResult) {
    ASSERT_TRUE(Awaits("mulligan"));
    match.Network().RewriteFramesTo(1, [](std::vector<std::uint8_t>& frame) {
        if (frame[0] == static_cast<std::uint8_t>(RelayFrame::Kind::Data))
            frame.insert(frame.end(),
                         {static_cast<std::uint8_t>(SessionRecord::Kind::LoadScene), 4, 0, 2, 0, 0, 0});
    });
    const bool isGuest = me == 1;
    EXPECT_TRUE(Awaits("result.title", isGuest ? "CONNECTION LOST" : "VICTORY"));
    EXPECT_EQ(SceneManager::Current().ActiveName(), "Battle");
    EXPECT_EQ(BattleNetGameManager::LastMatchLostConnection(), isGuest);
    pilot.Wait(2);
    EXPECT_TRUE(pilot.CanTap("result.confirm"));
}

TEST_P(MatchFlow, LosingTheOwnLinkEndsTheMatchWithoutAResult) {
    ASSERT_TRUE(Awaits("mulligan"));
    match.Network().Sever(me);
    EXPECT_TRUE(Awaits("result.title", "CONNECTION LOST"));
    EXPECT_TRUE(Shows("result.subtitle", "without a result"));
    EXPECT_FALSE(Shows("result.ratingChange"));
    EXPECT_TRUE(BattleNetGameManager::LastMatchWasDisconnect());
    EXPECT_EQ(match.PeerOf(foe).didWin, true) << "the relay told the other peer that this one left";
}

// A battle screen laid out without the coin and the result panel: the result of the toss is a still picture,
// and the result of the match a toast.
void LeaveOutCoinAndResult(SceneHost& host, QQuickItem& battle) {
    QQmlComponent pictures(&host.Engine());
    pictures.setData("import QtQuick; Item { anchors.fill: parent;"
                     " Item { objectName: 'firstImage'; width: 10; height: 10; visible: false }"
                     " Item { objectName: 'secondImage'; width: 10; height: 10; visible: false } }",
                     {});
    auto* still = qobject_cast<QQuickItem*>(pictures.create());
    ASSERT_TRUE(still) << pictures.errorString().toStdString();
    still->setParent(&battle); // owned, so that it goes with the screen
    still->setParentItem(&battle);
    auto* opening = battle.property("opening").value<QQuickItem*>();
    opening->setProperty("coinFlipEffect", QVariant::fromValue<QQuickItem*>(nullptr));
    opening->setProperty("coinFlipFirstImage", QVariant::fromValue(still->childItems().at(0)));
    opening->setProperty("coinFlipSecondImage", QVariant::fromValue(still->childItems().at(1)));
    battle.property("closing").value<QQuickItem*>()->setProperty("gameResultPanel",
                                                                 QVariant::fromValue<QQuickItem*>(nullptr));
}

struct PlainScreen : HudTest {
    PlainScreen() : HudTest(TwoPeers(), LeaveOutCoinAndResult) {}
};
INSTANTIATE_TEST_SUITE_P(OnEitherPeer, PlainScreen, testing::Values(0, 1));

TEST_P(PlainScreen, ShowsTheTossAsAPictureAndTheResultAsAToast) {
    const bool goesFirst = match.State().firstPlayerSide == me;
    ASSERT_TRUE(Awaits(goesFirst ? "firstImage" : "secondImage"));
    EXPECT_FALSE(Shows(goesFirst ? "secondImage" : "firstImage"));
    EXPECT_FALSE(Shows("loading"));
    EXPECT_FALSE(Shows("coin"));
    EXPECT_TRUE(pilot.WaitUntil([&] { return !Shows("firstImage") && !Shows("secondImage"); }, 2));

    hud.KeepHands();
    match.PeerOf(foe)->RequestSurrender();
    EXPECT_TRUE(Awaits("battle.toast", "Victory!"));
    EXPECT_FALSE(Shows("result.title"));
    // Until the battle goes back by itself, the player may leave at once.
    pilot.Tap("battle.settings");
    EXPECT_TRUE(Awaits("battleSettings"));
}

TEST(ResultToast, ReadsAsOneLine) {
    const TestScreen screen;
    EXPECT_EQ(ResultToastText(true, false, 12, 100), "Victory! (Rating +12) +100G");
    EXPECT_EQ(ResultToastText(false, false, -8, 30), "Defeat... (Rating -8) +30G");
    EXPECT_EQ(ResultToastText(true, true, 0, 0), "Victory! (opponent left)");
    EXPECT_EQ(ResultToastText(false, true, 0, 0), "Defeat...");
    EXPECT_EQ(StageResultToastText(true, 3), "Stage Clear! *3");
    EXPECT_EQ(StageResultToastText(false, 0), "Defeat...");
}

TEST(SpeedMatch, IsTimedFromItsFirstTurnAndPlaysToItsEnd) {
    HudMatch hud({.speedMode = true});
    hud.KeepHands();
    EXPECT_TRUE(hud.pilot.Find("timer.speed"));
    EXPECT_TRUE(hud.pilot.WaitUntil([&] { return hud.pilot.Find("battle.endTurn", "Attack"); }));
    TapPlayer(hud.pilot).PlayMatch();
    EXPECT_TRUE(hud.match.State().matchEnded);
}

TEST(Portraits, ShowABaseThatIsHealedBeyondItsStart) {
    auto setup = SinglePlayer();
    setup.settings.startingBaseHP = 10;
    HudMatch hud(setup);
    hud.KeepHands();
    EXPECT_TRUE(hud.pilot.Find("player.hp", "10"));
    hud.match.Host().Match()->block.SetBaseHP0(13);
    hud.Settle();
    EXPECT_TRUE(hud.pilot.Find("player.hp", "13"));
}

TEST(DamageTaken, CountsFromTheMatchsOwnStartingHitPoints) {
    TestCloud cloud;
    auto setup = SinglePlayer();
    setup.settings.startingBaseHP = 4;
    setup.prepare = [&](TestPeer& peer) {
        InstallCards();
        cloud.Install();
        AddBackendServices(peer.runtime.scenes.Persistent());
    };
    HudMatch hud(setup);
    hud.Arrange({Fireball});
    AchievementManager::Instance().Initialize();
    hud.TapCard(0);
    hud.pilot.Tap("enemy.tap");
    EXPECT_TRUE(hud.pilot.WaitUntil([&] { return hud.pilot.Find("result.title", "VICTORY"); }));
    EXPECT_TRUE(AchievementManager::Instance().IsCompleted("perfect_1"));
}

// Whether the player pulled the cable or the server died, nothing of the match reaches their records.
TEST(ConnectionLost, RecordsNoGameNoRatingAndNoReward) {
    TestCloud cloud;
    auto setup = TwoPeers();
    int devices = 0;
    setup.prepare = [&](TestPeer& peer) {
        InstallCards();
        cloud.Install(Format("device{0}", devices++));
        AddBackendServices(peer.runtime.scenes.Persistent());
    };
    HudMatch hud(setup);
    ASSERT_TRUE(hud.pilot.WaitUntil([&] { return hud.pilot.Find("mulligan"); }));
    hud.match.Network().Sever(0);
    ASSERT_TRUE(hud.pilot.WaitUntil([&] { return hud.pilot.Find("result.title", "CONNECTION LOST"); }));
    hud.pilot.Wait(MatchReport::PatienceSeconds);
    const auto& profile = *UserDataManager::CurrentProfile();
    EXPECT_EQ(std::tuple(profile.totalGames, profile.wins, profile.losses, profile.rating, profile.gold),
              std::tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(UserDataManager::Instance().StatsData()->PvpTotalGames(), 0);
}

} // namespace
} // namespace tessivar
