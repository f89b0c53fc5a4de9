/*
 * Plays the battle screen by taps and checks the selection, the lit cells, the toasts and the unit
 * card against the state of the match. A test arranges the hand, places units, settles and then
 * taps, as either peer. TapCard and TapCell act on the screen, while Hp and match.State() read the
 * match, so a tap that only selects can be told from one that sends a move. Settling between moves
 * matters: taps are refused while the queue runs, and hand slots close up after each card played.
 */
#include "../HudTest.h"
#include "battle/hud/BattleHUDController.h"
#include "battle/hud/input/CombatInputController.h"
#include "battle/hud/input/UnitSelectionManager.h"
#include "battle/views/cards/BattleCardView.h"
#include "content/cards/CardContent.h"

namespace tessivar {
namespace {

using enum BoardSide;
using Taps = HudTest;
INSTANTIATE_TEST_SUITE_P(OnEitherPeer, Taps, testing::Values(0, 1));

TEST_P(Taps, PlayASpellAndAPlayTargetThenGetPastATauntToTheBase) {
    hud.Arrange({Bolt, CardOf(Archer), CardOf(Rider)});
    match.Place(me, 4, Giant);
    match.Place(foe, 0, Shade);
    match.Place(foe, 6, Squire);
    match.Place(foe, 7, Guard);
    match.Place(foe, 10, Rider);
    hud.Settle();

    hud.TapCard(0);
    EXPECT_THAT(Lit(Enemy), ElementsAre(6, 7, 10));
    // This unit is not lit for the spell. Tapping it must neither cast the spell nor lose the
    // chosen card.
    hud.TapCell(foe, 0);
    EXPECT_TRUE(Selection().HasCard());
    hud.TapCell(foe, 10);
    hud.Settle();
    EXPECT_EQ(Hp(foe, 10), 0);

    // The hand has closed up, so slot 0 now holds the Archer.
    hud.TapCard(0);
    // Eleven of twelve cells, since the Giant stands on cell 4. The tap on that cell below is
    // ignored and cell 1 is taken instead.
    EXPECT_EQ(Lit(Local).size(), 11u);
    hud.TapCell(me, 4);
    hud.TapCell(me, 1);
    // Choosing the cell sends nothing yet: the unit is summoned together with its target, after
    // the tap on cell 7.
    EXPECT_EQ(Hp(me, 1), 0);
    EXPECT_TRUE(LocalBattle::Input().IsTargetable(7));
    hud.TapCell(foe, 7);
    hud.Settle();
    EXPECT_EQ(Hp(me, 1), 1);
    EXPECT_EQ(Hp(foe, 7), 2);

    hud.TapCell(me, 4);
    // The unit on cell 7 guards the base, so no attack on the base is offered until it is gone.
    EXPECT_FALSE(Shows("attack.base"));
    hud.TapCell(foe, 6);
    EXPECT_TRUE(Shows("battle.toast", "can't be attacked"));
    hud.TapCell(foe, 5);
    EXPECT_TRUE(Shows("battle.toast", "base"));
    pilot.Wait(0.3);
    EXPECT_TRUE(Shows("unitCard")) << "an empty cell leaves the card alone during an attack";
    // The first tap on an enemy chooses the target and asks for another; only the second one
    // attacks. The hit points are read after each to tell the two apart.
    hud.TapCell(foe, 7);
    EXPECT_TRUE(Shows("attack.status", "again"));
    EXPECT_EQ(Hp(foe, 7), 2);
    hud.TapCell(foe, 7);
    hud.Settle();
    EXPECT_EQ(Hp(foe, 7), 0);
    // The Giant has used up its attack, so it is refused as attacker with a toast.
    hud.TapCell(me, 4);
    EXPECT_TRUE(Shows("battle.toast", "can't attack"));

    hud.TapCard(0);
    hud.TapCell(me, 8);
    hud.Settle();
    hud.TapCell(me, 8);
    // With the guard gone, empty enemy cells stand for the base. Cells 1 and 9 count as the same
    // target, so the second tap confirms the first although it lands elsewhere.
    hud.TapCell(foe, 1);
    EXPECT_EQ(Selection().AttackerIndex(), 8);
    hud.TapCell(foe, 9);
    hud.Settle();
    // The base falls from 24 to 22.
    EXPECT_TRUE(Shows("enemy.hp", "22"));
    EXPECT_EQ(CardsShown("hand"), 0);
}

TEST_P(Taps, CancelAnAttackerForGood) {
    hud.Arrange({Bolt});
    match.Place(me, 5, Squire);
    hud.Settle();
    // Scene coordinates grow downwards, so a larger value means that the hand has slid out of the
    // way.
    const auto handTop = [&] { return pilot.Expect("hand").mapToScene({0, 0}).y(); };
    const qreal resting = handTop();

    // Escape only cancels the attack: the attacker's card stays until something puts it away.
    struct Way {
        std::function<void()> cancel;
        bool keepsCard = false;
    };
    // In order: the attacker again, an empty own cell, the cancel button, a corner of the screen
    // and Escape.
    const Way ways[] = {{[&] { hud.TapCell(me, 5); }},
                        {[&] { hud.TapCell(me, 11); }},
                        {[&] { pilot.Tap("attack.cancel"); }},
                        {[&] {
                            pilot.TapAt({1, 1});
                        }},
                        {[&] { hud.screen.Key(Qt::Key_Escape); }, true}};
    for (const auto& [cancel, keepsCard] : ways) {
        hud.TapCell(me, 5);
        pilot.Wait(0.5);
        // The enemy board is empty here, and its middle row lights for an attack on the base.
        EXPECT_THAT(Lit(Enemy), ElementsAre(4, 5, 6, 7));
        EXPECT_TRUE(Shows("unitCard"));
        EXPECT_GT(handTop(), resting + 100);
        cancel();
        pilot.Wait(0.5);
        EXPECT_EQ(Selection().Type(), SelectionType::None);
        EXPECT_THAT(Lit(Enemy), IsEmpty());
        EXPECT_THAT(Lit(Local), IsEmpty());
        EXPECT_EQ(Shows("unitCard"), keepsCard);
        EXPECT_NEAR(handTop(), resting, 0.01);
        // Puts away the card that Escape leaves open, so that each way starts from the same
        // screen.
        pilot.TapAt({1, 1});
        pilot.Wait(0.5);
    }
}

// The input state changes its mode before it tells of the turn, and that clears the HUD too; the HUD must not
// lean on it. So the turn notice comes here alone.
TEST_P(Taps, DropTheAttackerAndItsCardWhenTheTurnIsTakenAway) {
    hud.Arrange({});
    match.Place(me, 5, Squire);
    hud.Settle();
    hud.TapCell(me, 5);
    pilot.Wait(0.5);
    // Without these two checks the test would also pass if there had been nothing to drop.
    ASSERT_TRUE(Selection().HasAttacker());
    ASSERT_TRUE(Shows("unitCard"));

    LocalBattle::Input().OnMyTurnChanged(false);
    pilot.Wait(0.5);
    EXPECT_EQ(Selection().Type(), SelectionType::None);
    EXPECT_THAT(Lit(Enemy), IsEmpty());
    EXPECT_FALSE(Shows("unitCard"));
}

TEST_P(Taps, ShowAUnitsCardWhereItCoversNoCell) {
    hud.Arrange({});
    match.Place(me, 5, Giant);
    match.Place(foe, 7, Guard);
    hud.Settle();
    // Both rectangles are taken in scene coordinates, as the card and the cells have different
    // parents.
    const auto bounds = [&](const std::string& name) {
        const auto& item = pilot.Expect(name);
        return item.mapRectToScene(item.boundingRect());
    };

    // The second tap begins an attack, which moves the camera.
    for (const auto& [side, cell] : {std::pair(foe, 7), std::pair(me, 5)}) {
        hud.TapCell(side, cell);
        // Long enough for the card and the camera to come to rest; during the move the rectangles
        // would still change.
        pilot.Wait(1);
        for (const std::string board : {"board.local.", "board.enemy."})
            for (int index = 0; index < 12; ++index)
                EXPECT_FALSE(bounds("unitCard").intersects(bounds(board + std::to_string(index))))
                    << board << index;
    }
}

TEST_P(Taps, LeaveTheHitPointsOfAFullHandInView) {
    hud.Arrange(std::vector(10, CardOf(Squire)));
    // Stops at the ninth card, as the tenth has no neighbour to cover it.
    for (int slot = 0; slot < 9; ++slot) {
        const auto* gem =
            pilot.Expect(Format("hand/HandCard_{0}", slot)).findChild<QQuickItem*>("card.hitPoints");
        ASSERT_TRUE(gem);
        // The number is taken to end at 80 percent of the gem's width, half way down.
        const QPointF numberEnd(gem->width() * 0.8, gem->height() / 2);
        // Measured in the next card's own coordinates, which takes its tilt into account: a
        // negative x lies left of its edge and so is not covered.
        EXPECT_LT(gem->mapToItem(&pilot.Expect(Format("hand/HandCard_{0}", slot + 1)), numberEnd).x(), 0)
            << slot;
    }
}

TEST_P(Taps, ChooseTheAttackerOrCancelOnceAttackModeIsEntered) {
    hud.Arrange({CardOf(Squire)});
    match.Place(me, 5, Squire);
    hud.Settle();
    auto& controller = dynamic_cast<BattleHUDController&>(pilot.Expect("battle"));

    hud.TapCard(0);
    // Entering attack mode with a card chosen gives up the card and waits for an attacker.
    controller.ToggleAttackMode();
    pilot.Wait(0.5);
    EXPECT_FALSE(Selection().HasCard());
    pilot.Tap("attack.cancel");
    EXPECT_FALSE(Shows("attack.status"));

    controller.ToggleAttackMode();
    hud.TapCell(me, 5);
    EXPECT_TRUE(Shows("attack.base"));
    // A second toggle leaves the mode and drops the attacker along with it.
    controller.ToggleAttackMode();
    EXPECT_FALSE(Selection().HasAttacker());

    match.GiveTurnTo(foe);
    // Outside the player's turn the toggle has no effect.
    controller.ToggleAttackMode();
    EXPECT_FALSE(Shows("attack.status"));
}

// A quick second tap on an enemy unit attacks it, even when the attacker was changed in between; a slow one
// after such a change only chooses the target again. The window is widened to fit the pauses between taps.
TEST_P(Taps, AttackOnAQuickSecondTapOnTheSameEnemy) {
    hud.Arrange({Bolt});
    dynamic_cast<BattleHUDController&>(pilot.Expect("battle")).combatController->doubleClickThreshold = 0.7f;
    match.Place(me, 4, Squire);
    match.Place(me, 5, Squire);
    match.Place(foe, 5, Giant);
    hud.Settle();
    const int hp = Hp(foe, 5);

    hud.TapCell(me, 4);
    hud.TapCell(foe, 5);
    hud.TapCell(me, 5);
    // Together with the taps around it, this pause outlasts the 0.7 seconds since the first tap on
    // the enemy, so the next one no longer counts as a second tap.
    pilot.Wait(0.5);
    hud.TapCell(foe, 5);
    hud.Settle();
    EXPECT_EQ(Hp(foe, 5), hp) << "a slow tap after a new attacker only chooses the target";
    EXPECT_EQ(Selection().AttackTargetIndex(), 5);

    // Keeps the last tap on the enemy from pairing with the first one of the next round.
    pilot.Wait(0.5);
    hud.TapCell(me, 4);
    hud.TapCell(foe, 5);
    // The attacker changes between the two taps on the enemy, but without a pause, so the second
    // one still attacks.
    hud.TapCell(me, 5);
    hud.TapCell(foe, 5);
    hud.Settle();
    EXPECT_LT(Hp(foe, 5), hp);
    EXPECT_EQ(Selection().Type(), SelectionType::None);
}

TEST_P(Taps, SayWhyACardCannotBePlayedAndKeepTheChoice) {
    hud.Arrange({CardOf(Squire), CardOf(Giant), Bolt, CardOf(Archer)});
    // Three energy are enough for the Squire but not for the Giant.
    match.GiveTurnTo(me, 3);
    match.Place(foe, 0, Shade);
    hud.TapCard(0);
    hud.TapCard(1);
    EXPECT_TRUE(Shows("battle.toast", "Not enough energy"));
    // A card that costs too much leaves the earlier choice in place, with all twelve empty cells
    // still lit.
    EXPECT_EQ(Selection().CardIndex(), 0);
    EXPECT_EQ(Lit(Local).size(), 12u);

    hud.TapCard(2);
    EXPECT_TRUE(Shows("battle.toast", "no valid target"));
    // A spell without a target does drop the earlier choice, unlike the card that was too
    // expensive.
    EXPECT_FALSE(Selection().HasCard());

    hud.TapCard(3);
    hud.TapCell(me, 0);
    hud.Settle();
    // The only enemy cannot be aimed at, so the choice of a target is skipped; the summon takes
    // one of the three energy.
    EXPECT_EQ(Hp(me, 0), 1) << "a unit with nothing to aim at is summoned at once";
    EXPECT_TRUE(Shows("battle.energy", "2/3"));
}

TEST_P(Taps, LightEachBoardsOwnUnitsForASpellThatReachesBoth) {
    hud.Arrange({Hex});
    match.Place(me, 4, Giant);
    match.Place(foe, 3, Squire);
    match.Place(foe, 9, Guard);
    hud.Settle();
    hud.TapCard(0);
    // Each board lights the cells of its own units, so a mix-up of the sides would show as 3 and 9
    // on the wrong board.
    EXPECT_THAT(Lit(Local), ElementsAre(4));
    EXPECT_THAT(Lit(Enemy), ElementsAre(3, 9));
}

TEST_P(Taps, AimAtTheBaseThroughItsPortraitOrAnEmptyCell) {
    hud.Arrange({Fireball, CardOf(Slinger)});
    match.Place(foe, 5, Squire);
    hud.Settle();
    hud.TapCard(0);
    EXPECT_THAT(Lit(Enemy), IsEmpty()) << "a spell that may hit the base lights no cell; its portrait glows";
    // With the base as a possible target, an empty enemy cell stands for it, and one tap casts the
    // spell.
    hud.TapCell(foe, 2);
    hud.Settle();
    hud.TapCard(0);
    hud.TapCell(me, 0);
    // All twelve: the Squire's cell for the unit itself and the eleven empty ones for the base.
    EXPECT_EQ(Lit(Enemy).size(), 12u) << "a Play target lights the units and the cells that reach the base";
    pilot.Tap("enemy.tap");
    hud.Settle();
    // From 24, the spell takes 4 and the summoned unit's Play effect 2.
    EXPECT_EQ(match.State().baseHp[foe], 24 - 4 - 2);
}

TEST_P(Taps, PreviewAnAreaBeforeCastingAndObeyTheCondition) {
    // Each peer has card content of its own, reached by entering its runtime. Both need the
    // changed card, or host and guest would resolve the same spell differently.
    for (const int side : BothSides) {
        const auto scope = match.PeerOf(side).runtime.Enter();
        auto blast = CardContent::Get(Bolt);
        blast.effects[0].pattern = PatternId::Plus;
        blast.effects[0].condition = EffectCondition::TargetHpBelow;
        blast.effects[0].conditionValue = 3;
        CardContent::UpdateDef(ToInt(Bolt), blast);
    }
    hud.Arrange({Bolt});
    match.Place(foe, 0, Squire);
    match.Place(foe, 5, Rider);
    match.Place(foe, 11, Guard);
    hud.Settle();

    hud.TapCard(0);
    // The Guard on cell 11 has too many hit points for the condition "below 3" and stays dark.
    EXPECT_THAT(Lit(Enemy), ElementsAre(0, 5));
    // Each tap on a valid unit moves the preview there. Only a second tap on the same unit casts,
    // so going from cell 0 to cell 5 sends nothing.
    hud.TapCell(foe, 0);
    hud.TapCell(foe, 5);
    hud.TapCell(foe, 11);
    // The plus around cell 5 covers 1, 4, 5, 6 and 9. Cell 11 is lit only because its unit was
    // tapped, and the preview stays where it was.
    EXPECT_THAT(Lit(Enemy), ElementsAre(1, 4, 5, 6, 9, 11)) << "the refused unit is marked for its card";
    EXPECT_EQ(match.State().handCount[me], 1);
    // The refused tap in between has not undone the choice of cell 5, so this one casts.
    hud.TapCell(foe, 5);
    hud.Settle();
    EXPECT_EQ(Hp(foe, 5), 0);
}

TEST_P(Taps, CastADrawSpellOnTheSecondTapAndShowEveryCard) {
    hud.Arrange({Bolt, Insight, Hex});
    // Two taps with no pause between them: the first chooses the card and the second comes too
    // soon to count.
    pilot.Tap("hand/HandCard_1");
    pilot.Tap("hand/HandCard_1");
    hud.Settle();
    EXPECT_EQ(match.State().handCount[me], 3) << "a bounce of the finger casts nothing";
    // The card is still chosen, so this later tap casts it.
    hud.TapCard(1);
    hud.Settle();

    // Three cards less the one cast, plus two drawn.
    ASSERT_EQ(CardsShown("hand"), 4);
    for (int slot = 0; slot < 4; ++slot) {
        const auto& card = dynamic_cast<BattleCardView&>(pilot.Expect(Format("hand/HandCard_{0}", slot)));
        // The cast card's slot is used again after its flight, so each slot has to show the card
        // that the input state holds there, visible and open to taps.
        EXPECT_EQ(card.cardId, ToInt(LocalBattle::Input().GetCard(slot)));
        EXPECT_TRUE(card.opacity() == 1 && card.isEnabled() && card.IsInteractable()) << slot;
    }
}

// The other cards close at once; the cast card keeps its place until it has reached the discard pile.
TEST_P(Taps, CloseTheOtherCardsWhileACastCardFliesAway) {
    hud.Arrange({Bolt, Insight, Hex});
    hud.TapCard(1);
    // Long enough that the next tap counts as a cast and not as a bounce of the first.
    pilot.Wait(0.2);
    pilot.Tap("hand/HandCard_1");
    const auto& other = dynamic_cast<BattleCardView&>(pilot.Expect("hand/HandCard_0"));
    // Must happen while the cast card is still on its way, hence the short limit.
    EXPECT_TRUE(pilot.WaitUntil([&] { return !other.IsInteractable(); }, 0.2));
    hud.Settle();
    EXPECT_TRUE(other.IsInteractable());
}

TEST_P(Taps, OnlyInspectDuringTheOpponentsTurn) {
    hud.Arrange({Bolt});
    match.Place(me, 0, Squire);
    match.SetHand(foe, {CardOf(Squire), Bolt, Hex});
    match.GiveTurnTo(foe);
    match.PeerOf(foe)->RequestPlayCardWithPlay(CardOf(Squire), 3, 0, TargetIndexNone, TargetIndexNone);
    EXPECT_TRUE(Awaits("playedCard"));
    hud.Settle();
    EXPECT_EQ(CardsShown("enemyHand"), 2);

    hud.TapCard(0);
    hud.TapCell(me, 0);
    // The unit's card may open for inspection, but in this turn neither tap may select anything.
    EXPECT_EQ(Selection().Type(), SelectionType::None);
    EXPECT_TRUE(Shows("unitCard"));
    hud.TapCell(me, 0);
    EXPECT_FALSE(Shows("unitCard"));

    const auto place = pilot.Reach("hand/HandCard_0");
    hud.screen.Press(place);
    // Holding the press is what opens the large card; it goes away again on release.
    EXPECT_TRUE(Awaits("heldCard"));
    hud.screen.Release(place);
    EXPECT_FALSE(Shows("heldCard"));
}

// A second tap on the unit whose card shows puts the card away, except on an own unit in the player's turn,
// where it asks for that unit as attacker. While the queue runs a tap only shows the card.
TEST_P(Taps, KeepOrPutAwayAUnitsCardOnTheSecondTap) {
    hud.Arrange({Bolt});
    match.Place(me, 5, Squire);
    match.Place(me, 6, Squire);
    match.Place(foe, 6, Guard);
    match.Place(foe, 5, Giant);
    // The unit has no attack left, so the second tap asks for it as attacker in vain and its card
    // stays open.
    match.Host().Match()->boards.SetAttacksUsed(me, 5, 1);
    hud.Settle();
    const auto marked = [&](int side, int cell) {
        return LocalBattle::Board(side == me ? Local : Enemy)->GetCellByDataIndex(cell)->IsSelected();
    };
    struct Case {
        const char* what;
        int side, cell;
        bool shownAfterFirst, markedAfterFirst, shownAfterSecond, markedAfterSecond;
    };
    const Case cases[] = {
        {"an own unit that has attacked, in the player's turn", me, 5, true, true, true, true},
        {"an enemy unit", foe, 6, true, true, false, false},
    };
    for (const auto& c : cases) {
        hud.TapCell(c.side, c.cell);
        EXPECT_EQ(Shows("unitCard"), c.shownAfterFirst) << c.what;
        EXPECT_EQ(marked(c.side, c.cell), c.markedAfterFirst) << c.what;
        hud.TapCell(c.side, c.cell);
        EXPECT_EQ(Shows("unitCard"), c.shownAfterSecond) << c.what;
        EXPECT_EQ(marked(c.side, c.cell), c.markedAfterSecond) << c.what;
        EXPECT_EQ(Selection().Type(), SelectionType::None) << c.what;
        // Puts away the card that the first case leaves open, so that the next case starts without
        // one.
        pilot.TapAt({1, 1});
        pilot.Wait(0.5);
        EXPECT_FALSE(Shows("unitCard")) << c.what;
    }

    hud.TapCard(0);
    hud.TapCell(me, 5);
    EXPECT_TRUE(Selection().HasCard()) << "an own unit is no target of the spell";
    EXPECT_TRUE(Shows("unitCard"));
    EXPECT_TRUE(marked(me, 5)) << "the card's unit is marked while a card is chosen";
    pilot.TapAt({1, 1});

    match.GiveTurnTo(foe);
    hud.Settle();
    // The other own unit, on cell 6, is attacked, so the one tapped below takes no part in what
    // the queue resolves.
    match.PeerOf(foe)->RequestAttack(5, 6);
    ASSERT_TRUE(pilot.WaitUntil([] { return LocalBattle::Input().IsResolving(); }));
    // With the queue running, the second tap must not put the card away, and neither tap marks the
    // cell.
    for (int tap = 0; tap < 2; ++tap) {
        hud.TapCell(me, 5);
        EXPECT_TRUE(Shows("unitCard")) << tap;
        EXPECT_FALSE(marked(me, 5)) << tap;
    }
}

TEST_P(Taps, LeaveTheCardOnAnEmptyTapWhenTheSceneAsksSo) {
    hud.Arrange({});
    match.Place(foe, 6, Guard);
    hud.Settle();
    auto* units = dynamic_cast<BattleHUDController&>(pilot.Expect("battle")).unitSelectionManager.Get();
    ASSERT_TRUE(units);
    // With the option off, the tap in the corner that puts a card away elsewhere leaves it open.
    units->hideOnEmptyClick = false;
    hud.TapCell(foe, 6);
    ASSERT_TRUE(Shows("unitCard"));
    pilot.TapAt({1, 1});
    pilot.Wait(0.5);
    EXPECT_TRUE(Shows("unitCard"));
}

TEST_P(Taps, KeepTheSummonCellMarkedWhileAPlayTargetIsChosen) {
    hud.Arrange({CardOf(Archer)});
    match.Place(foe, 7, Guard);
    hud.Settle();
    hud.TapCard(0);
    hud.TapCell(me, 1);
    // The first tap has fixed the cell and the target is still open; without the mark the player
    // would not see where the unit will stand.
    ASSERT_EQ(Selection().Type(), SelectionType::Targeting);
    EXPECT_TRUE(LocalBattle::Board(Local)->GetCellByDataIndex(1)->IsSelected());
}

TEST_P(Taps, ShowACardThatTheNextAttackPutsAway) {
    hud.Arrange({});
    match.Place(me, 5, Giant);
    match.Place(foe, 5, Giant);
    match.GiveTurnTo(foe);
    hud.Settle();
    match.PeerOf(foe)->RequestAttack(5, 5);
    ASSERT_TRUE(pilot.WaitUntil([] { return LocalBattle::Input().IsResolving(); }));
    // Opened while the attack resolves, the card shows the hit points from before the blow and so
    // has to close when it lands.
    hud.TapCell(me, 5);
    ASSERT_TRUE(Shows("unitCard"));
    hud.Settle();
    EXPECT_FALSE(Shows("unitCard")) << "it would show the hit points from before the attack";
}

TEST_P(Taps, AreRefusedWhileTheQueueRuns) {
    hud.Arrange({CardOf(Squire)});
    // Set on the host alone; the wait gives the state time to reach the screen, which may be the
    // guest's.
    match.Host().Match()->block.SetIsQueueProcessing(true);
    pilot.Wait(0.3);
    EXPECT_FALSE(pilot.CanTap("battle.endTurn"));
    hud.TapCard(0);
    EXPECT_FALSE(Selection().HasCard());

    // Once the flag is cleared the same button works again, so the refusal came from the queue and
    // not from the turn.
    match.Host().Match()->block.SetIsQueueProcessing(false);
    pilot.Wait(0.3);
    pilot.Tap("battle.endTurn");
    EXPECT_TRUE(Awaits("battle.turn", "ENEMY TURN"));
}

} // namespace
} // namespace tessivar
