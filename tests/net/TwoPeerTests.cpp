/*
 * Runs a host and a guest against each other in one process and checks that they stay in
 * agreement, that the host refuses what it should, and that each ends up with the right result
 * when the other goes. The host, on side 0, resolves the moves; the guest, on side 1, sends
 * requests and follows through the replicated block, its private hand and the action streams that
 * feed its mirror. Tests usually bring the match to a phase, give a side the turn, act, let things
 * settle and then compare both peers.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "net/flow/Departure.h"
#include "net/flow/LostStart.h"
#include "support/net/MatchInvariants.h"
#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;

class TwoPeerMatch : public testing::Test {
protected:
    static MatchSetup WithViews() {
        auto setup = TwoPeers();
        // The board view is needed by ExpectPeersAgree, which reads it on the guest.
        setup.prepare = [](TestPeer& peer) {
            InstallCards();
            peer.hasBoardView = peer.keepsQueuePauses = true;
        };
        return setup;
    }

    // Replaces the guest's hand with this one card and plays it from index 0. Side 1 must hold the
    // turn, or the host refuses the play.
    void GuestPlays(CardId card) {
        match.SetHand(1, {card});
        guest->RequestPlayCardWithPlay(card, TargetIndexNone, 0, TargetIndexNone, TargetIndexNone);
        match.Settle();
    }

    void ExpectPeersAgree() {
        // Comparing raw bytes covers every field at once, including the spare bytes of words that
        // a narrow field does not fill. It holds only once the match has settled, with no change
        // still on its way to the guest.
        EXPECT_EQ(std::memcmp(&host.State(), &guest.State(), sizeof(BattleState)), 0);
        EXPECT_EQ(guest.OwnHand(), host.Match()->hands.Of(1));
        // The mirror is the guest's own picture of the board, so it is compared separately from
        // the block: either could be right while the other is wrong.
        EXPECT_EQ(guest.Components().mirror.CreateSnapshot(), host.Match()->stream.CreateStateSnapshot());
        EXPECT_TRUE(guest.boardView->isFollowing);
        EXPECT_FALSE(guest.input.told.isResolving);
    }

    TestMatch match{WithViews()};
    TestPeer& host = match.Host();
    TestPeer& guest = match.Guest();
};

TEST_F(TwoPeerMatch, EachPlayerLearnsItsSideAndOnlyItsOwnHand) {
    match.StartPlaying();
    EXPECT_EQ(std::pair(host.Side(), guest.Side()), std::pair(0, 1));
    const std::vector bothInTurn{host.Player(), guest.Player()};
    EXPECT_EQ(host.Match()->seating.TurnOrder(), bothInTurn);
    EXPECT_EQ(guest.Match()->seating.TurnOrder(), bothInTurn) << "the guest's comes from the block";
    // Inequality means that exactly one peer has the turn, whichever side begins.
    EXPECT_NE(host.input.IsMyTurn(), guest.input.IsMyTurn());
    Hand seen{};
    EXPECT_FALSE(guest->CopyLastHandTo(0, seen));
    ExpectPeersAgree();
    EXPECT_EQ(FirstUnexpectedWarning(guest.runtime.warnings), std::nullopt);
}

TEST_F(TwoPeerMatch, ALongResolutionIsReplayedWholeFromChunks) {
    match.StartPlaying();
    match.GiveTurnTo(1);
    std::vector<GameActionType> resolved, replayed;
    const auto record = [](auto& into) {
        return [&into](const GameAction& action) { into.push_back(action.type); };
    };
    host.Components().actionQueue.OnActionStarted.Subscribe(host.runtime.root, record(resolved));
    guest.Components().streamPlayer.OnActionStarted.Subscribe(guest.runtime.root, record(replayed));
    // Completion is reported while the guest still counts as resolving and its view does not yet
    // follow the block. ExpectPeersAgree later checks that both have flipped.
    guest.Components().streamPlayer.OnActionCompleted.Subscribe(guest.runtime.root, [&] {
        EXPECT_TRUE(guest.input.told.isResolving);
        EXPECT_FALSE(guest.boardView->isFollowing);
    });
    for (int cell = 0; cell < CellCount; ++cell)
        match.Place(0, cell, Squire);

    GuestPlays(Storm);
    // Besides forcing several chunks, this keeps the next comparison from passing on two empty
    // lists.
    EXPECT_GT(resolved.size(), 30u) << "three chunks";
    EXPECT_EQ(replayed, resolved);
    ExpectPeersAgree();
}

TEST_F(TwoPeerMatch, TheMirrorLearnsOfRecruits) {
    match.StartPlaying();
    match.GiveTurnTo(1);
    GuestPlays(Muster);
    EXPECT_EQ(guest.Components().mirror.GetCellUnitType(1, 0), Squire);
    ExpectPeersAgree();
}

TEST_F(TwoPeerMatch, AProgressiveSessionAndASnapshotReachTheMirror) {
    match.StartPlaying();
    host.Match()->stream.BeginActionStreamSession();
    host.Match()->resolution.SummonUnitViaQueue(0, 3, Guard, CardId::None, -1, -1);
    match.RunFor(2);
    // The session is still open here, so the guest has to play actions as they arrive instead of
    // waiting for the end.
    EXPECT_TRUE(guest.Components().streamPlayer.IsPlaying());
    EXPECT_EQ(guest.Components().mirror.GetCellUnitType(0, 3), Guard);
    host.Match()->stream.EndActionStreamSession();
    match.Settle();

    match.Place(1, 9, Shade);
    host.Match()->stream.SendStateSnapshotToPlayer(guest.Player());
    match.Settle();
    ExpectPeersAgree();
}

TEST_F(TwoPeerMatch, TheGuestAsksFiveMoreTimesForAHandThatNeverShows) {
    // The syncs are counted from the host's info log, so the threshold must let that level
    // through.
    host.runtime.log.threshold = LogLevel::Info;
    host.settings.startingHandFirst = host.settings.startingHandSecond = 0;
    match.Restart();
    match.RunFor(10);
    // One answer to the first request and five to the repeats make six; a seventh within the ten
    // seconds would fail the test.
    EXPECT_THAT(host.runtime.infos, testing::Contains(testing::HasSubstr("- sent hand sync")).Times(6));
}

TEST_F(TwoPeerMatch, MovesAreRefusedDuringTheMulliganAndOutOfTurn) {
    const auto tryEverything = [&] {
        match.SetHand(1, {CardOf(Squire)});
        match.Place(1, 0, Rider);
        // The messages are sent directly instead of through the guest's Request methods, so it is
        // the host's refusal that is tested.
        for (const auto& message :
             {wire::RPC_PlayCardWithPlay(CardOf(Squire), 1, 0, -1, -1), wire::RPC_Summon(2, Squire),
              wire::RPC_PlayCard(CardOf(Squire), 1, 0), wire::RPC_Attack(0, -1), wire::RPC_EndTurn()})
            guest->SendRequest(message);
        match.Settle();
        const auto& state = host.State();
        // One card left in hand rules out both ways of playing it, 24 on side 0's base rules out
        // the attack, and turn 1 rules out the end of turn. The summon is checked by its cell, 2.
        EXPECT_EQ(std::tuple(state.handCount[1], state.baseHp[0], state.turnCount), std::tuple(1, 24, 1));
        EXPECT_FALSE(host->IsOccupied(1, 2));
    };
    match.RunToMulligan();
    // The guest holds the turn during the mulligan, so only the phase can be the reason for
    // refusal. The second run reverses this: the phase is right and the turn belongs to the host.
    match.GiveTurnTo(1);
    tryEverything();
    match.StartPlaying();
    match.GiveTurnTo(0);
    tryEverything();

    match.GiveTurnTo(1);
    guest->RequestSummon(2, Squire);
    match.Settle();
    EXPECT_FALSE(host->IsOccupied(1, 2)) << "no unit without a card against another player";
}

TEST_F(TwoPeerMatch, MessagesFromTheWrongSenderOrOutOfRangeAreDropped) {
    match.StartPlaying();
    int heard = 0;
    for (auto* peer : {&host, &guest})
        (*peer)->SummonedFx.Subscribe(peer->runtime.root, [&] { ++heard; });
    const PlayerRef stranger{4242};
    const std::vector<std::uint8_t> cutStream{5, 0, 0, 0};
    // Each row names the receiving peer, the message and the claimed sender. The rows cover an
    // unknown sender, a peer sending what only the other may send, an argument too many, an index
    // past the last message, a side of 2 and a cell of 12 where 0 to 11 exist, a cut stream, and a
    // second chunk without its first.
    const std::tuple<TestPeer&, NetMessage, PlayerRef> cases[] = {
        {host, wire::RPC_RequestSurrender(), stranger},
        {host, wire::RPC_SummonedFx(0, 0, 1, 0), guest.Player()},
        {host, NetMessage(14).Int32(0), guest.Player()},
        {host, NetMessage(wire::MessageCount + 1), guest.Player()},
        {guest, wire::RPC_RequestSurrender(), host.Player()},
        {guest, wire::RPC_SummonedFx(0, 0, 1, 0), stranger},
        {guest, wire::RPC_SummonedFx(2, 0, 1, 0), host.Player()},
        {guest, wire::RPC_SummonedFx(0, 12, 1, 0), host.Player()},
        {guest, wire::RPC_ActionStream(cutStream, true), host.Player()},
        {guest, wire::RPC_ActionStreamChunk(cutStream, 1, 2, true), host.Player()}};
    for (const auto& [peer, message, sender] : cases) {
        // Cleared for each row, so that a warning left by an earlier one cannot satisfy the check.
        peer.runtime.warnings.clear();
        peer->DeliverMessage(message.Payload(), sender);
        EXPECT_THAT(peer.runtime.warnings, testing::Not(testing::IsEmpty())) << message.Index();
    }

    const auto forged = HandSync::Encode(1, {Bolt});
    guest.Match()->handSync.OnReliableDataReceived(stranger, forged);
    // The right sender this time, but one byte short of the 22 that a hand message takes.
    guest.Match()->handSync.OnReliableDataReceived(host.Player(), std::span(forged).first(21));
    match.Settle();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(host->MatchEnded());
    ExpectPeersAgree();
}

TEST_F(TwoPeerMatch, EveryMessageHasAHandlerOnBothPeers) {
    // Message numbers start at 1, so the loop includes MessageCount itself.
    for (auto* peer : {&host, &guest})
        for (std::uint16_t index = 1; index <= wire::MessageCount; ++index)
            EXPECT_TRUE(peer->Match()->messenger.Routes(index))
                << wire::MessageNames[index] << " needs a messenger.On(...) in the part that handles it";
}

TEST_F(TwoPeerMatch, ASurrenderEndsItForBothAndBothReturnToTheLobby) {
    match.StartPlaying();
    host->settings.autoReturnToLobby = guest->settings.autoReturnToLobby = true;
    guest->RequestSurrender();
    match.Settle();
    EXPECT_EQ(std::pair(host.didWin, guest.didWin), std::pair(std::optional(true), std::optional(false)));
    EXPECT_FALSE(host->LastMatchWasDisconnect());
    match.RunFor(3.5);
    EXPECT_EQ(host.runtime.scenes.ActiveName(), "Lobby");
    EXPECT_EQ(guest.runtime.scenes.ActiveName(), "Lobby");
}

// The result screen of a match that an opponent walked out of says so; the next match must not.
TEST_F(TwoPeerMatch, TheNextMatchForgetsThatTheLastOneWasLeft) {
    for (TestPeer* peer : {&host, &guest}) {
        // Departure is called without naming a peer, so the runtime entered here decides whose
        // flag is set. The scope has to last until the call is done.
        const auto scope = peer->runtime.Enter();
        Departure::SetLastMatchWasDisconnect(true);
    }
    match.Restart();
    for (TestPeer* peer : {&host, &guest})
        EXPECT_FALSE((*peer)->LastMatchWasDisconnect());
}

// Runs each test once with the host going and once with the guest. The parameter is the side that
// goes, and the other side survives.
class Leaving : public TwoPeerMatch, public testing::WithParamInterface<int> {
protected:
    TestPeer& leaver = match.PeerOf(GetParam());
    TestPeer& survivor = match.PeerOf(OtherSide(GetParam()));
};

TEST_P(Leaving, ThePlayerWhoStaysWins) {
    match.StartPlaying();
    host.Match()->turns.EndTurnInternal();
    // Only a tenth of a second passes after the turn was ended, without settling, so the departure
    // can fall into the change of turn. The survivor must not be left with a queue marked as
    // processing.
    match.RunFor(0.1);
    leaver->RequestLeaveToLobby();
    match.RunFor(2);

    EXPECT_EQ(survivor.didWin, true);
    EXPECT_TRUE(survivor->LastMatchWasDisconnect());
    EXPECT_EQ(survivor->Player0(), survivor.Player());
    EXPECT_EQ(survivor.Match()->seating.TurnOrder(), std::vector{survivor.Player()});
    // The survivor becomes the first and only player but keeps its side: when the host leaves, the
    // guest is Player0 and still plays side 1.
    EXPECT_EQ(survivor->GetLocalSide(), OtherSide(GetParam()));
    EXPECT_FALSE(survivor->IsQueueProcessing());
    // Leaving by choice gives no result at all, which differs from the false that a cut-off peer
    // gets in the next test.
    EXPECT_EQ(leaver.didWin, std::nullopt);
    EXPECT_EQ(leaver.runtime.scenes.ActiveName(), "Lobby");
}

// Whoever lost their own link cannot tell it from the opponent leaving, so it ends there without a
// winner; the one still linked hears from the relay that the other left, and wins.
TEST_P(Leaving, ABrokenLinkEndsTheMatchWithoutAResultForTheOneCutOff) {
    match.RunToMulligan();
    match.Network().Sever(GetParam());
    match.RunFor(70);
    EXPECT_EQ(leaver.didWin, false);
    EXPECT_TRUE(leaver->LastMatchLostConnection());
    EXPECT_EQ(survivor.didWin, true);
    EXPECT_FALSE(survivor->LastMatchLostConnection());
    for (auto* peer : {&leaver, &survivor}) {
        EXPECT_TRUE((*peer)->LastMatchWasDisconnect());
        EXPECT_EQ(peer->runtime.scenes.ActiveName(), "Battle");
    }
    EXPECT_EQ(survivor->CurrentPhase(), GamePhase::Mulligan);

    // The next battle to spawn starts by clearing the flag, and the lost link goes with it.
    const auto scope = leaver.runtime.Enter();
    Departure::SetLastMatchWasDisconnect(false);
    EXPECT_FALSE(Departure::LastMatchLostConnection());
}

TEST_P(Leaving, ABrokenLinkBeforeTheMulliganGivesThatPeerNoResult) {
    // A setup of five seconds keeps the match short of the mulligan when the link breaks and is
    // looked at one second later.
    host.settings.setupDuration = 5;
    match.Restart();
    match.Network().Sever(GetParam());
    match.RunFor(1);
    EXPECT_EQ(leaver.didWin, std::nullopt);
    EXPECT_EQ(leaver.runtime.scenes.ActiveName(), "Lobby");

    const auto scope = leaver.runtime.Enter();
    EXPECT_EQ(LostStart::Take(), LostStart::Cause::LinkLost);
    // Take also clears the cause, so a second call finds none.
    EXPECT_EQ(LostStart::Take(), LostStart::Cause::None);
}

TEST_F(TwoPeerMatch, AHostThatLeavesBeforeTheBattleSpawnsDoesNotLeaveTheGuestPlayingAlone) {
    guest.settings.setupDuration = 5;
    {
        const auto scope = host.runtime.Enter();
        // No winner is written here, yet the guest must come out as the winner by disconnect while
        // still in setup.
        host.Match()->block.SetMatchEnded(true);
        host.runner->LoadScene(SceneManager::BuildIndexOf("Battle"));
        host.runner->Shutdown();
    }
    match.RunFor(2);
    EXPECT_EQ(guest.didWin, true);
    EXPECT_TRUE(guest->LastMatchWasDisconnect());
    EXPECT_EQ(guest->CurrentPhase(), GamePhase::Setup);
}

TEST_F(TwoPeerMatch, OnlyTheAuthorityCanAskForAPlayTargetAndOnlyThatSideIsAsked) {
    std::vector<int> asked;
    for (auto* peer : {&host, &guest})
        (*peer)->OnPlayTargetingRequired.Subscribe(peer->runtime.root,
                                                   [&, peer] { asked.push_back(peer->Side()); });
    match.StartPlaying();
    guest->InvokePlayTargeting(0, 3, CardOf(Archer), Archer, TargetFilter::EnemyUnit);
    host->InvokePlayTargeting(1, 3, CardOf(Archer), Archer, TargetFilter::EnemyUnit);
    match.Settle();
    // A single 1 shows both halves: the guest's call for side 0 reached nobody, and the host's
    // call for side 1 was heard by the guest alone.
    EXPECT_THAT(asked, testing::ElementsAre(1));
}

INSTANTIATE_TEST_SUITE_P(EitherSide, Leaving, testing::Values(0, 1));

} // namespace
} // namespace tessivar
