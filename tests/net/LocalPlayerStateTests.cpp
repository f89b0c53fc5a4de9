/*
 * Checks how LocalPlayerState follows a match: which changes it announces, how often it looks,
 * which plays it lets through and how it takes in a hand. The fixture gives side 0 the turn, then
 * writes five kinds of event as text into one list, so a test compares the events and their order
 * together. Tests change the state block and let time pass, because the changes are noticed by
 * polling.
 */
#include <gmock/gmock.h>

#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;
using testing::ElementsAre;

class LocalPlayer : public testing::Test {
protected:
    LocalPlayer() {
        match.StartPlaying();
        match.GiveTurnTo(0, 3);
        const Owner& owner = match.Host().runtime.root;
        local.OnEnergyChanged.Subscribe(owner, [&](int now, int cap) { Note("energy {0}/{1}", now, cap); });
        local.OnBaseHPChanged.Subscribe(owner,
                                        [&](int mine, int theirs) { Note("bases {0}:{1}", mine, theirs); });
        local.OnMyTurnChanged.Subscribe(owner, [&](bool isMine) { Note("turn {0}", isMine); });
        local.OnMatchEnded.Subscribe(owner, [&](bool won) { Note("won {0}", won); });
        local.OnDisconnected.Subscribe(owner, [&] { Note("gone"); });
    }

    void Note(std::string_view pattern, auto... values) { heard.push_back(Format(pattern, values...)); }

    // Declared before the match and so destroyed after it: the subscriptions write here for as
    // long as the match lives.
    std::vector<std::string> heard;
    TestMatch match{SinglePlayer()};
    LocalPlayerState& local = match.Host().Components().localPlayer;
    BattleMatch& parts = match.Host().Manager().Match();
};

TEST_F(LocalPlayer, AnnouncesEachChangeOnceAndNoTurnChangeWithTheEnd) {
    parts.block.SetEnergyCap0(4);
    parts.block.SetBaseHP1(20);
    match.RunFor(0.1);
    // The turn change and the end fall between two polls, so the next poll meets both and reports
    // just the result. No turn line may appear in the list.
    parts.block.SetActivePlayer(PlayerRef::Computer());
    parts.end.EndMatchInternal(match.Host().Player(), "test");
    match.RunFor(0.1);
    match.Host().runner->Shutdown();
    EXPECT_THAT(heard, ElementsAre("energy 3/4", "bases 24:20", "won True", "gone"));
    EXPECT_EQ(match.Host().input.MySide(), -1);
    EXPECT_EQ(local.MySide(), 0);
}

TEST_F(LocalPlayer, PollsOnlyAtItsInterval) {
    local.pollInterval = 0.25f;
    for (int frame = 1; frame <= 6; ++frame) {
        parts.block.SetBaseHP0(frame);
        match.Host().runtime.Step(0.1);
    }
    // Steps of 0.1 pass the 0.25 interval at frames 3 and 6, so the values 1, 2, 4 and 5 are never
    // announced.
    EXPECT_THAT(heard, ElementsAre("bases 3:24", "bases 6:24"));
}

TEST_F(LocalPlayer, SendsOnlyThePlaysItCanAfford) {
    match.SetHand(0, {CardOf(Giant), CardOf(Guard)});
    // With 3 energy the Giant in slot 0 is too dear, slot 2 lies past the two cards held, and the
    // Guard in slot 1 can be paid for.
    EXPECT_FALSE(local.RequestPlayCard(0, 4));
    EXPECT_FALSE(local.RequestPlayCard(2, 4));
    EXPECT_TRUE(local.RequestPlayCard(1, 4));
    match.Settle();
    EXPECT_EQ(parts.state.board[0][4].unitType, Guard);
}

TEST_F(LocalPlayer, HoldsAQueuedHandBackUntilItIsCommitted) {
    const std::vector<std::uint8_t> bytes{0, 101, 102};
    // Reading starts at index 1, and a count of 5 still yields just the two cards that are left in
    // the bytes.
    local.QueueHand(bytes, 1, 5);
    EXPECT_NE(local.GetCard(0), CardOf(Squire));
    EXPECT_TRUE(local.CommitQueuedHand());
    EXPECT_FALSE(local.CommitQueuedHand());
    EXPECT_EQ(match.Host().OwnHand(), (Hand{CardOf(Squire), CardOf(Guard)}));
}

// Nothing in the game resets it yet. Whoever does must find it as a battle scene that has just loaded would.
TEST_F(LocalPlayer, AResetForgetsTheBattleItSaw) {
    const std::string unseen = "[LocalPlayerState Side=-1 Turn=False Hand=0 Energy=0/0]";
    match.SetHand(0, {CardOf(Guard)});
    local.QueueHand(std::vector{CardOf(Squire)});
    match.RunFor(0.1);
    // Without this check the test would also pass on a state that had never seen a battle.
    ASSERT_NE(local.ToString(), unseen);

    local.ResetState();
    EXPECT_EQ(local.ToString(), unseen);
    EXPECT_EQ(local.GetHandSnapshot(), Hand{});
    EXPECT_EQ(std::pair(local.MyBaseHP(), local.EnemyBaseHP()), std::pair(0, 0));
    EXPECT_FALSE(local.HasQueuedHand());
    EXPECT_FALSE(local.CommitQueuedHand());
    EXPECT_EQ(local.GM(), nullptr);
}

TEST(LateInputState, ReceivesTheHandThatCameBeforeIt) {
    auto setup = TwoPeers();
    setup.prepare = [](TestPeer& peer) {
        InstallCards();
        // The temporary Owner is gone when this statement ends, so the registration does not last
        // and the hand dealt later finds no input state to go to.
        peer.runtime.services.Provide<IBattleInputState>(Owner(), peer.input);
    };
    TestMatch match(setup);
    auto& guest = match.Guest();
    match.RunFor(2);
    ASSERT_EQ(guest.input.HandCount(), 0);

    guest.runtime.services.Provide<IBattleInputState>(guest.runtime.root, guest.input);
    match.RunFor(0.04);
    EXPECT_EQ(guest.OwnHand(), match.Host().Match()->hands.Of(1));
}

} // namespace
} // namespace tessivar
