/*
 * Checks the state that decides what the player may select, by calling it directly and comparing
 * the order of the events it raises. The fixture writes the selection, mask, mode and turn events
 * into one list, so a test can tell which came first. Most tests need no battle; the last one runs
 * a real one and lets the state follow it.
 */
#include "WidgetTest.h"
#include "battle/views/input/BattleStateManager.h"

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = BattleStateManager::InputMode;

struct InputState : WidgetTest {
    InputState() {
        state.OnSelectionChanged.Subscribe(listener,
                                           [this] { events.push_back(state.Selection().ToString()); });
        state.OnMasksChanged.Subscribe(listener, [this] { events.push_back("mask"); });
        state.OnModeChanged.Subscribe(listener, [this](Mode mode) { events.push_back(EnumName(mode)); });
        state.OnMyTurnChanged.Subscribe(listener, [this] { events.push_back("turn"); });
    }

    // Leaves the player on turn with slot 0 selected and cell 1 targetable. Slot 1 holds no card,
    // for tests that tap an empty slot. The events so far are dropped, so that a test sees only
    // what its own calls raise.
    void BeginTurnWithCardSelected() {
        state.SetHand(std::array{CardId::FlameHound, CardId::None, CardId::FireBolt});
        state.SetTurn(true);
        state.SelectCard(0);
        state.SetTargetableMask(std::array{false, true});
        events.clear();
    }

    BattleStateManager& state = Place<BattleStateManager>("BattleStateManager {}");
    std::vector<std::string> events;
};

TEST_F(InputState, ATurnChangeDropsTheSelectionBeforeItIsAnnounced) {
    BeginTurnWithCardSelected();
    // Setting the turn to what it already is raises nothing and keeps the selection.
    state.SetTurn(true);
    EXPECT_THAT(events, IsEmpty());
    state.SetTurn(false);
    // Whoever listens for the turn finds the selection and the mask already cleared and the mode
    // already Idle.
    EXPECT_THAT(events, ElementsAre("[None]", "mask", "Idle", "turn"));
}

// What a despawned battle calls, so that the next one starts from nothing of the last.
TEST_F(InputState, ClearingAllStateForgetsTheLastBattlesHandTurnAndSelection) {
    BeginTurnWithCardSelected();
    state.SetMySide(1);
    state.SetEnergy(4, 6);
    state.ClearAllState();
    EXPECT_EQ(state.HandCount(), 0);
    EXPECT_EQ(state.GetCard(0), CardId::None);
    EXPECT_FALSE(state.IsMyTurn());
    EXPECT_EQ(state.MySide(), -1);
    EXPECT_EQ(std::pair(state.Energy(), state.EnergyCap()), std::pair(0, 0));
    EXPECT_FALSE(state.Selection().HasCard());
}

TEST_F(InputState, ResolvingRefusesSelectionsUntilItEndsOrTheTurnChanges) {
    BeginTurnWithCardSelected();
    state.BeginResolving();
    // The second call raises nothing, and neither do the two selections and the draw after it: the
    // list below goes straight from Resolving to Ready.
    state.BeginResolving();
    state.SelectCard(0);
    state.SelectAttacker(3);
    state.BeginDrawAnimation();
    state.EndResolving();
    EXPECT_THAT(events, ElementsAre("[None]", "mask", "Resolving", "Ready"));
    EXPECT_TRUE(state.CanInteractWithHand());

    state.BeginResolving();
    // The end of the turn leaves Resolving by itself, without EndResolving.
    state.SetTurn(false);
    EXPECT_EQ(state.CurrentMode(), Mode::Idle);
}

TEST_F(InputState, OnlyASecondTapOnTheSameSlotClearsTheMask) {
    // Slot 0 is the selected one, slot 2 holds another card, slot 1 is empty and slot 10 lies
    // beyond the hand. The last two drop the selected card but leave the mask.
    for (const auto& [slot, selected, masked] :
         {std::tuple{0, -1, false}, {2, 2, true}, {1, -1, true}, {10, -1, true}}) {
        // Ending the turn first clears what the round before left, so each slot is tried from the
        // same start.
        state.SetTurn(false);
        BeginTurnWithCardSelected();
        state.SelectCard(slot);
        EXPECT_EQ(state.SelectedCardIndex(), selected) << slot;
        EXPECT_EQ(state.IsTargetable(1), masked) << slot;
    }
}

TEST_F(InputState, ASummonWithAPlayEffectIsReadyOnlyOnceItHasATarget) {
    BeginTurnWithCardSelected();
    auto& selection = state.Selection();
    // A target given before any position does not count: position 5 below still waits for one.
    state.SetTarget(1, 2);
    state.SetSummonPosition(4, true, TargetFilter::None);
    EXPECT_TRUE(selection.IsSummonReady());
    state.SetSummonPosition(5, true, TargetFilter::EnemyUnit);
    EXPECT_FALSE(selection.IsSummonReady());
    // This call does not take: the position stays 5, and the target (1,7) then completes that
    // summon.
    state.SetSummonPosition(6, false, TargetFilter::None);
    state.SetTarget(1, 7);

    EXPECT_TRUE(selection.IsSummonReady());
    EXPECT_EQ(selection.SummonPosition(), 5);
    EXPECT_EQ(selection.ToString(), "[Play] Filter:EnemyUnit Target:(1,7)");
    // The warnings are taken out as they are counted, because TearDown fails a test that leaves
    // any.
    EXPECT_EQ(std::exchange(runtime.warnings, {}).size(), 2u) << "the two steps out of order";

    state.SelectAttacker(3);
    // By now the attacker has replaced the card, and deselecting a card must leave the attacker
    // alone.
    state.DeselectCard();
    EXPECT_EQ(selection.ToString(), "[Attack] From:3 To:-1");
    EXPECT_FALSE(selection.HasCard());
}

TEST_F(InputState, ATimedLockAlsoEndsAnOpenOne) {
    // This lock has no end of its own. The timed one takes it over, so both are gone after 0.6
    // seconds.
    state.BeginDrawAnimation();
    state.LockAnimation(0.5f);
    pilot.Wait(0.4);
    EXPECT_TRUE(state.IsAnimationLocked());
    pilot.Wait(0.2);
    EXPECT_FALSE(state.IsAnimationLocked());
}

TEST_F(InputState, FollowsARealBattleAndRelaysOnlyItsOwnDraws) {
    auto& manager = StartBattle();
    manager.RequestMulligan({});
    ASSERT_TRUE(
        pilot.WaitUntil([&] { return manager.CurrentPhase() == GamePhase::Playing && state.CanInteract(); }));
    pilot.Wait(1);
    EXPECT_EQ(state.HandCount(), manager.GetHandCount(0));
    EXPECT_GT(state.Energy(), 0);

    state.SelectAttacker(0);
    EXPECT_FALSE(state.Selection().HasAttacker()) << "the cell is empty";

    std::vector<int> newCounts;
    state.OnDrawFx.Subscribe(listener, [&](int newCount, int) { newCounts.push_back(newCount); });
    // Initializing again with the same manager must not subscribe twice, or the draw would be
    // relayed twice. The draw of side 1 is left out; that of side 0 gives 2 + 9 = 11.
    state.Initialize(&manager);
    manager.DrawHandFx(1, 1, 3, 0);
    manager.DrawHandFx(0, 2, 9, 0);
    EXPECT_THAT(newCounts, ElementsAre(11));
}

} // namespace
} // namespace tessivar
