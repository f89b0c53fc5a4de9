/*
 * Checks the hand from its geometry up to its animations. The first tests call the fan layout
 * alone and compare targets; the HandView tests load both hands into a scene, run draws and
 * discards, and read one event list in which lock changes, completions and discard arrivals are
 * mixed, so that their order can be compared. The last test drives the slide of both hands in
 * attack mode through the presenter. Time advances through the pilot, so a check without a wait
 * before it asks for an immediate effect.
 */
#include <gmock/gmock.h>

#include "battle/hud/hand/BattleHandView.h"
#include "battle/hud/hand/HandPresenter.h"
#include "battle/views/cards/BattleCardView.h"
#include "battle/views/input/BattleStateManager.h"
#include "content/cards/CardContent.h"
#include "platform/runtime/Scene.h"
#include "support/ui/TestScreen.h"

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each target as "x,y,rotation".
std::vector<std::string> Fan(const BattleHandFanLayout& layout, const std::vector<bool>& occupied,
                             int selected = -1, std::optional<BattleHandFanLayout::Origin> origin = {}) {
    // Rounding to whole units keeps the expected strings short; the scale is left out and has its
    // own test.
    std::vector<std::string> places;
    for (const auto& [position, rotation, scale] : layout.BuildTargets(occupied, selected, origin))
        places.push_back(
            Format("{0},{1},{2}", RoundToInt(position.x), RoundToInt(position.y), RoundToInt(rotation)));
    return places;
}

TEST(HandFan, DropsAndTiltsTowardsTheEndsAndSkipsEmptySlots) {
    BattleHandFanLayout layout;
    EXPECT_THAT(Fan(layout, {true}), ElementsAre("0,0,0"));
    // Five cards stand 260 apart around 0. The drop grows from 0 in the middle to 36 at the ends,
    // so slot 1 would lie at -18 with a tilt of 7; being selected, it is lifted by 28 to 10 and
    // its tilt shrinks to 2.
    EXPECT_THAT(Fan(layout, std::vector(5, true), 1),
                ElementsAre("-520,-36,14", "-260,10,2", "0,0,0", "260,-18,-7", "520,-36,-14"));
    // An empty slot keeps its index with a zero target but takes no room: the two cards stand 260
    // apart, as neighbours do. Selecting the empty slot lifts nothing.
    EXPECT_THAT(Fan(layout, {true, false, true}, 1), ElementsAre("-130,-36,14", "0,0,0", "130,-36,-14"));

    layout.SetMirrorX(true);
    layout.SetMirrorY(true);
    // Unmirrored this would be "-130,-36,14" and, with the lift of 28 and the reduced tilt,
    // "130,-8,-5". Mirroring turns the lift round as well.
    EXPECT_THAT(Fan(layout, {true, true}, 1), ElementsAre("130,36,-14", "-130,8,5"));
}

TEST(HandFan, IsSqueezedIntoItsOriginButNotBelowTheLeastSpacing) {
    const BattleHandFanLayout layout;
    // The last card lies 480 to the right of the origin's centre at 100, so eight cards share 960
    // units: about 137 per gap instead of 260.
    EXPECT_EQ(Fan(layout, std::vector(8, true), -1, {{{100, 0}, 1000}}).back(), "580,-36,-14");
    // A width of 10 has no room for three cards, so the spacing stops at 60 and the hand is wider
    // than its origin.
    EXPECT_EQ(Fan(layout, std::vector(3, true), -1, {{{}, 10}}).back(), "60,-36,-14");
}

TEST(HandFan, ShrinksAHandTooWideForItsOriginSoThatNoCardCoversAnother) {
    BattleHandFanLayout layout;
    // At full size six cards put the last centre at 2.5 * 216 = 540, within the half width of 560.
    // A seventh would put it at 648, so from seven on the hand has to shrink.
    layout.shape.fanSpacingX = 216;
    layout.cardWidth = 210;
    const BattleHandFanLayout::Origin origin{{}, 1120};
    for (int count = 1; count <= BattleHandView::DefaultSlotCount; ++count) {
        SCOPED_TRACE(count);
        const auto targets = layout.BuildTargets(std::vector(count, true), -1, origin);
        const float scale = targets.front().scale;
        EXPECT_EQ(scale == 1, count <= 6);
        // The outermost card may stick out of the origin by up to half an unscaled card, less the
        // padding.
        EXPECT_LE(targets.back().position.x + layout.cardWidth * scale / 2,
                  origin.width / 2 - layout.edgePadding + layout.cardWidth / 2 + 0.01f);
        for (int card = 1; card < count; ++card) {
            EXPECT_EQ(targets[card].scale, scale);
            // The spacing shrinks along with the cards. At 216 to 210 it stays wider than a card
            // at every scale, so neighbours do not overlap apart from their tilt.
            EXPECT_GE(targets[card].position.x - targets[card - 1].position.x, 216 * scale - 0.01f);
        }
    }
}

// Loads the own hand and the enemy hand next to a state manager, with a card and a tap callback
// already in each own slot. Tests then only choose how many slots are shown.
struct HandView : testing::Test, TestScreen {
    HandView() {
        LoadQml("import Tessivar.BattleViews; import Tessivar.BattleHud; Item { BattleStateManager {} "
                "Hand { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } } "
                "EnemyHand { useStateManager: true } }");
        pilot.Step();
        // The own hand comes first in the scene and so has index 0; swapping the two in the QML
        // would swap the pointers.
        const auto hands = runtime.scenes.Active().FindAll<BattleHandView>();
        hand = hands.at(0);
        enemyHand = hands.at(1);
        state = &BattleStateManager::Instance();
        for (int index = 0; auto* slot : hand->GetSlotViews()) {
            slot->SetCard(CardContent::Get(CardId::Phoenix), false, true, true);
            slot->Bind(index++, [this](int tapped) { taps.push_back(tapped); });
        }
        // Lock changes and completion go into the same list, which lets a test check which of them
        // came first.
        state->OnAnimationStateChanged.Subscribe(
            listener, [this](BattleStateManager::AnimationState next) { events.push_back(EnumName(next)); });
        hand->OnAnimComplete.Subscribe(listener, [this] { events.push_back("complete"); });
    }
    // Runs after each test of this fixture, so a warning or error logged at any time during it is
    // a failure.
    void TearDown() override {
        EXPECT_THAT(runtime.warnings, IsEmpty());
        EXPECT_THAT(runtime.errors, IsEmpty());
    }

    // Waits for the opening draw to end and drops its events, so that a test sees only what it
    // causes itself.
    void Deal(int count) {
        hand->RevealAllCardsWithDrawFx(count);
        pilot.Wait(1);
        events.clear();
    }
    // The callback notes whether the slot is still active at that moment: "arrived" means that the
    // card was hidden before the callback ran.
    void Discard(int slot) {
        hand->PlayDiscardAndHide(
            slot, [this, slot] { events.push_back(Slot(slot).IsActive() ? "shown" : "arrived"); });
    }
    Widget Slot(int index) { return hand->GetSlotViews().at(index); }

    // The first `count` slots, and no others, lie in the fan and answer taps.
    void ExpectAtRest(int count) {
        for (int index = 0; index < BattleHandView::DefaultSlotCount; ++index) {
            SCOPED_TRACE(index);
            ASSERT_EQ(Slot(index).IsActive(), index < count);
            if (index >= count) continue;
            // The fan is symmetric: with three cards, slot 0 mirrors slot 2, and slot 1 is
            // compared with itself, which holds only at x = 0.
            EXPECT_NEAR(Slot(index).Position().get().x, -Slot(count - 1 - index).Position().get().x, 0.01);
            EXPECT_EQ(Slot(index).Alpha().get(), 1);
            EXPECT_EQ(Slot(index).Scale().get(), Slot(0).Scale().get());
            pilot.Tap(Format("hand/HandCard_{0}", index));
            // Emptying the list after each tap shows that this tap reached its own card once and
            // no overlapping neighbour.
            EXPECT_THAT(std::exchange(taps, {}), ElementsAre(index));
        }
    }

    BattleHandView *hand, *enemyHand;
    BattleStateManager* state;
    std::vector<std::string> events;
    std::vector<int> taps;
    // Declared last and so destroyed first, before the vectors that its subscriptions write to.
    Owner listener;
};

TEST_F(HandView, AFullHandShrinksToItsWidthAndFollowsItWhenTheWindowChangesShape) {
    Deal(BattleHandView::DefaultSlotCount);
    const float wide = Slot(0).Scale().get();
    EXPECT_LT(wide, 1);
    // Only the hand's width changes here. One step has to be enough for the scale to follow,
    // without another draw.
    pilot.Expect("hand").setWidth(900);
    pilot.Step();
    EXPECT_LT(Slot(0).Scale().get(), wide);
    ExpectAtRest(BattleHandView::DefaultSlotCount);
}

TEST_F(HandView, ADrawLocksInputOnRealTimeUntilItsLastCardLands) {
    Deal(3);
    runtime.clock.timeScale = 0;
    // From three cards to five, the last two being new. The clock is stopped, so the animation can
    // end only if it runs on unscaled time.
    hand->PlayDrawSingle(5, 2);
    pilot.Wait(0.2);
    EXPECT_TRUE(state->IsAnimationLocked());
    pilot.Wait(0.05);
    EXPECT_THAT(events, ElementsAre("Drawing", "None", "complete"));
    ExpectAtRest(5);
}

TEST_F(HandView, EveryCardOfAFullHandCanBeTappedAlsoAfterADrawWasCutOff) {
    // Both calls go out of range: nine new cards in a hand of eight, then a hand of twelve, of
    // which ten are shown.
    hand->PlayDrawSingle(8, 9);
    pilot.Wait(0.1);
    hand->PlayDrawSingle(12, 1);
    pilot.Wait(1);
    // The interrupted draw gives neither "None" nor "complete". The lock passes straight to the
    // second draw, which releases it once.
    EXPECT_THAT(events, ElementsAre("Drawing", "Drawing", "None", "complete"));
    ExpectAtRest(10);
}

TEST_F(HandView, ADiscardArrivesHiddenAndAtOnceWhenThereIsNoCard) {
    Deal(3);
    // Slot 7 shows no card after a deal of three. The callback still has to run, within the call
    // and without locking input, or a caller waiting for it would hang.
    Discard(7);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("arrived"));
    Discard(1);
    // A new layout during the flight must not pull the card back into the fan; the last check
    // finds it at the discard anchor.
    hand->RefreshLayout();
    pilot.Wait(0.2);
    // The arrival is reported before the lock is released, so the callback still runs under the
    // lock.
    EXPECT_THAT(events, ElementsAre("Discarding", "arrived", "None"));
    EXPECT_EQ(Slot(1).Position().get(), hand->discardAnchor.CenterIn(hand));
}

TEST_F(HandView, ADiscardCutOffByADrawStillArrives) {
    Deal(3);
    Discard(1);
    pilot.Wait(0.05);
    hand->PlayDrawSingle(4, 2);
    pilot.Wait(1);
    // The draw first finishes the discard, so "arrived" comes before "Drawing". No "None" lies
    // between them, as input stays locked throughout.
    EXPECT_THAT(events, ElementsAre("Discarding", "arrived", "Drawing", "None", "complete"));
    ExpectAtRest(4);
}

TEST_F(HandView, ACardThatOnlyVisitsTheDiscardPileComesBack) {
    Deal(3);
    hand->PlayDiscardVisualOnlyReturn(0, {});
    // A plain discard is over within 0.2 seconds; this one is still under way at 0.4, as it
    // includes the way back.
    pilot.Wait(0.4);
    EXPECT_TRUE(hand->IsAnimating());
    pilot.Wait(0.2);
    EXPECT_THAT(events, ElementsAre("Discarding", "None"));
    ExpectAtRest(3);
}

TEST_F(HandView, HidingTheHandInMidFlightReleasesTheLock) {
    hand->PlayDrawSingle(4, 4);
    // There is no wait after hiding, so the lock has to be released within the call. Otherwise
    // input would stay locked by an animation that no longer runs.
    hand->SetActive(false);
    EXPECT_FALSE(state->IsAnimationLocked());
    hand->SetActive(true);
    ExpectAtRest(4);
}

TEST_F(HandView, OnlyTheOwnHandFollowsTheSelectionAndLocksInput) {
    Deal(3);
    enemyHand->PlayDrawSingle(3, 3);
    pilot.Wait(1);
    // The enemy hand was loaded with useStateManager set and has just drawn three cards, yet it
    // changed no lock.
    EXPECT_THAT(events, IsEmpty());

    const float rest = Slot(0).Position().get().y;
    const Widget enemyCard = enemyHand->GetSlotViews()[0];
    const Vec2 enemyRest = enemyCard.Position().get();
    state->SetHand(std::vector(3, CardId::Phoenix));
    state->SetTurn(true);
    // The selection is made in the state manager and not on the hand, so this also covers the
    // hand's own listening.
    state->SelectCard(0);
    pilot.Wait(0.2);
    EXPECT_FLOAT_EQ(Slot(0).Position().get().y, rest + hand->selectedLiftY);
    // The lifted card has to be drawn above its neighbours, which would otherwise cover it as
    // later siblings.
    EXPECT_GT(Slot(0).Item()->z(), Slot(2).Item()->z());
    EXPECT_EQ(enemyCard.Position().get(), enemyRest);

    state->DeselectCard();
    pilot.Wait(0.2);
    ExpectAtRest(3);
}

// A moving face is kept as one picture, which the software renderer repaints in every frame.
TEST_F(HandView, ACardCountsAsMovingFromItsFirstStepUntilItHasKeptStillAMoment) {
    const auto moving = [this] {
        std::vector<bool> all;
        for (int index = 0; index < 3; ++index)
            all.push_back(hand->GetSlotViews()[index]->moving);
        return all;
    };
    Deal(3);
    EXPECT_THAT(moving(), ElementsAre(false, false, false));

    hand->SetSelected(1);
    pilot.Step();
    EXPECT_THAT(moving(), ElementsAre(false, true, false));
    pilot.Wait(0.2);
    // The lift itself has ended by now, but the flag outlasts it: it is still set at 0.2 seconds
    // and gone by 0.5.
    EXPECT_THAT(moving(), ElementsAre(false, true, false));
    pilot.Wait(0.3);
    EXPECT_THAT(moving(), ElementsAre(false, false, false));

    // A change of opacity counts as movement too, and sets the flag at once, without a frame in
    // between.
    Slot(2).SetAlpha(0.5f);
    EXPECT_THAT(moving(), ElementsAre(false, false, true));
}

// Both hands leave the boards' way in attack mode and come back to where they stood before the first slide,
// wherever that is.
TEST(HandSlide, MovesEachHandFromAndBackToThePlaceItHadBeforeTheFirstSlide) {
    TestScreen screen;
    screen.LoadQml("import Tessivar.BattleViews; import Tessivar.BattleHud; Item { BattleStateManager {} "
                   "Hand { id: own } EnemyHand { id: enemy } InfoCard { id: played } InfoCard { id: held } "
                   "HandPresenter { handView: own; enemyHandView: enemy; cardDisplayView: played; "
                   "handCardPreview: held } }");
    auto& pilot = screen.pilot;
    pilot.Step();
    auto& presenter = *screen.runtime.scenes.Active().FindAll<HandPresenter>().at(0);
    const Widget own = presenter.handView->Self();
    const Widget enemy = presenter.enemyHandView->Self();
    const auto at = [&] {
        const Vec2 a = own.Offset().get(), b = enemy.Offset().get();
        return Format("{0},{1} {2},{3}", RoundToInt(a.x), RoundToInt(a.y), RoundToInt(b.x), RoundToInt(b.y));
    };
    // Two different starting places, neither at zero, so that a slide back to a fixed origin would
    // show.
    own.Offset().set({0, 40});
    enemy.Offset().set({10, 0});

    presenter.UpdateHandSlideForCombatMode(true);
    pilot.Wait(0.15);
    // The own hand travels 200 up and the enemy's 100 down in 0.3 seconds. Half way, out-quad has
    // covered 1 - 0.5 * 0.5 = 0.75 of it: 40 - 150 = -110 and 0 + 75.
    EXPECT_EQ(at(), "0,-110 10,75") << "out-quad, half way";
    pilot.Wait(0.2);
    EXPECT_EQ(at(), "0,-160 10,100");
    // Moved by hand, so that a repeated slide or a newly stored start would become visible.
    own.Offset().set({0, -500});
    presenter.UpdateHandSlideForCombatMode(true);
    pilot.Wait(0.4);
    EXPECT_EQ(at(), "0,-500 10,100") << "no change of attack mode, no slide";

    presenter.UpdateHandSlideForCombatMode(false);
    pilot.Wait(0.4);
    // The own hand returns to the stored 40 even though it set out from -500.
    EXPECT_EQ(at(), "0,40 10,0");

    presenter.handSlideEase = Ease::Linear;
    presenter.UpdateHandSlideForCombatMode(true);
    pilot.Wait(0.15);
    // Linear easing is at exactly half the way here: 40 - 100 = -60 and 0 + 50.
    EXPECT_EQ(at(), "0,-60 10,50");
    presenter.ResetHandSlideImmediate();
    EXPECT_EQ(at(), "0,40 10,0");
    // Outlasts the slide that was cut off, which would move the hands again if it were still
    // running.
    pilot.Wait(0.4);
    EXPECT_EQ(at(), "0,40 10,0");
    // Had the reset kept attack mode, this call would be ignored as a repeat and the hands would
    // stay where they are.
    presenter.UpdateHandSlideForCombatMode(true);
    pilot.Wait(0.4);
    EXPECT_EQ(at(), "0,-160 10,100") << "the reset leaves attack mode";
}

} // namespace
} // namespace tessivar
