/*
 * Pins the order in which attacks, hits, reactions and deaths resolve, and what is left on the
 * boards afterwards. All tests but the stealth one are tables: each row places units, queues
 * actions, and gives the expected trace, the surviving units as side:cell=atk/hp and the calls
 * made on the match. Actions queued together run before the ones they give rise to, so the place
 * of an entry in a trace is part of the expectation, even where the final boards would agree.
 */
#include "ResolutionCase.h"

namespace tessivar {
namespace {

using A = GameAction;
using E = EffectType;
using F = TargetFilter;
using M = TargetingMode;
using enum EffectTrigger;

// A defender answers with its own attack value even when the blow is lethal: 5 - 2 leaves the
// first attacker at 3/3. In an area only the cell aimed at answers, so LineH3 around 1:5 costs the
// attacker 2 although 1:4 and 1:6 are hit too. Adjacent4 leaves out its centre, so no answer
// comes.
TEST(Combat, AttacksLandInOrder) {
    // In the buff row the attacker gains 4|5 before any damage lands, yet its hit stays 1, and the
    // answer of 2, fatal to the original 2 hit points, still kills it. The second number in bury
    // is the unit's position in the row's list, counted from 1.
    ExpectResolutions({
        {"a lethal blow is still answered",
         {{0, 0, 3, 5}, {1, 1, 2, 3}},
         {A::Attack(0, 0, 1, 1, 3)},
         "Attack 1:1 3, TakeDamage 1:1 3, TakeDamage 0:0 2, Death 1:1, CellClear 1:1",
         "0:0=3/3",
         "bury(1,2)"},
        {"no attack, no answer",
         {{0, 0, 1, 5}, {1, 1, 0, 3}},
         {A::Attack(0, 0, 1, 1, 1)},
         "Attack 1:1 1, TakeDamage 1:1 1",
         "0:0=1/5 1:1=0/2"},
        {"only the primary target of an area answers",
         {{0, 0, 1, 9, {}, PatternId::LineH3}, {1, 4, 1, 2}, {1, 5, 2, 2}, {1, 6, 3, 2}, {1, 7, 4, 2}},
         {A::Attack(0, 0, 1, 5, 1)},
         "Attack 1:5 1, TakeDamage 1:4 1, TakeDamage 1:5 1, TakeDamage 0:0 2, TakeDamage 1:6 1",
         "0:0=1/7 1:4=1/1 1:5=2/1 1:6=3/1 1:7=4/2"},
        {"an area that spares its origin is not answered",
         {{0, 0, 1, 9, {}, PatternId::Adjacent4}, {1, 5, 2, 2}, {1, 6, 3, 2}},
         {A::Attack(0, 0, 1, 5, 1)},
         "Attack 1:5 1, TakeDamage 1:6 1",
         "0:0=1/9 1:5=2/2 1:6=3/1"},
        {"an attacker that is gone does nothing",
         {{1, 1, 2, 3}},
         {A::Attack(0, 0, 1, 1, 3)},
         "Attack 1:1 3",
         "1:1=2/3"},
        {"hits are fixed when the attack starts",
         {{0, 0, 1, 2, {On(OnAttack, WithValue2(5, Does(E::BuffBoth, 4, M::Self)))}}, {1, 1, 2, 3}},
         {A::Attack(0, 0, 1, 1, 1)},
         "Attack 1:1 1, ApplyBuff 0:0 4|5, TakeDamage 1:1 1, TakeDamage 0:0 2, Death 0:0, CellClear 0:0",
         "1:1=2/2",
         "bury(0,1)"},
        {"a second attack goes before what the first caused",
         {{0, 0, 1, 5}, {0, 1, 1, 5}, {1, 1, 0, 1}},
         {A::Attack(0, 0, 1, 1, 1), A::Attack(0, 1, 1, 1, 1)},
         "Attack 1:1 1, Attack 1:1 1, TakeDamage 1:1 1, TakeDamage 1:1 1, Death 1:1, CellClear 1:1",
         "0:0=1/5 0:1=1/5",
         "bury(1,3)"},
        {"the base strikes back after the attack effects",
         {{1, 2, 4, 1, {On(OnAttack, Draws(1))}}},
         {A::AttackBase(1, 2, 4)},
         "AttackBase 0 4, DrawCard 1 1, TakeDamage 1:2 1, Death 1:2, CellClear 1:2",
         "",
         "hitBase(0,4) draw(1,1) bury(1,1)"},
    });
}

TEST(Combat, AttackingAndBeingHitReveal) {
    // The target has 0 attack and does not strike back, so the attacker can only have been
    // revealed by attacking.
    QueueBattle battle({{0, 0, 1, 5}, {0, 1, 1, 5}, {1, 0, 0, 5}, {1, 1, 0, 5}});
    for (BoardCells& board : battle.match.boards)
        board[0].flags = board[1].flags = CellFlags::Stealthed;

    battle.Resolve({A::Attack(0, 0, 1, 0, 1)});

    // Cell 0 is the attacker on one board and the target on the other; cell 1 shows that
    // bystanders stay hidden.
    for (const BoardCells& board : battle.match.boards) {
        EXPECT_FALSE(board[0].HasFlag(CellFlags::Stealthed));
        EXPECT_TRUE(board[1].HasFlag(CellFlags::Stealthed));
    }
}

TEST(Combat, UnitsReactToHitsHealsAndDeaths) {
    // In the clearing row the draws of 9 are decoys: they would show up if a unit reacted to its
    // own death as an ally, or took a death for the wrong side. OnDeath effects run after
    // CellClear, which is why a testament with the AllyEmpty filter can summon into the cell its
    // unit has just left.
    ExpectResolutions({
        {"a dying unit reacts to the hit, then the killer",
         {{0, 0, 3, 5, {On(OnKill, Draws(2))}}, {1, 1, 0, 1, {On(OnDamaged, Draws(1))}}},
         {A::Attack(0, 0, 1, 1, 3)},
         "Attack 1:1 3, TakeDamage 1:1 3, DrawCard 1 1, Death 1:1, DrawCard 0 2, CellClear 1:1",
         "0:0=3/5",
         "draw(1,1) bury(1,2) draw(0,2)"},
        {"a heal at full health still counts",
         {{0, 0, 1, 2, {On(OnHealed, Draws(1))}}},
         {A::TakeHeal(0, 0, 3, 0)},
         "TakeHeal 0:0 3, DrawCard 0 1",
         "0:0=1/2",
         "draw(0,1)"},
        {"clearing, testament, allies, enemies",
         {{0, 0, 1, 1, {On(OnEnemyDeath, Draws(3)), On(OnAllyDeath, Draws(9))}},
          {1, 0, 1, 1, {On(OnAllyDeath, Draws(2)), On(OnEnemyDeath, Draws(9))}},
          {1, 1, 1, 1, {On(OnAllyDeath, Draws(9)), On(OnDeath, Draws(1))}}},
         {A::Death(1, 1, 3)},
         "Death 1:1, CellClear 1:1, DrawCard 1 1, DrawCard 1 2, DrawCard 0 3",
         "0:0=1/1 1:0=1/1",
         "bury(1,3) draw(1,1) draw(1,2) draw(0,3)"},
        {"a testament summons into the unit's own cell",
         {{1, 1, 4, 4, {On(OnDeath, Does(E::Summon, QueueBattle::Token, M::Self, F::AllyEmpty))}}},
         {A::Death(1, 1, 1)},
         "Death 1:1, CellClear 1:1, SummonUnit 1:1 1|1, SpawnVisual 1:1",
         "1:1=1/1",
         "bury(1,1)"},
    });
}

TEST(Combat, AUnitDiesOnce) {
    const std::vector<Placed> victim{{1, 1, 0, 5, {On(OnDeath, Draws(1))}}};
    // The third argument says which unit is meant, here the first one placed. In the last row a
    // token has taken the cell by then, so the kill leaves no entry in the trace and the token
    // lives.
    const A kill = A::Death(1, 1, 1);
    const A hit = A::TakeDamage(1, 1, 5, 1, true, 0, -1);
    // One point against 5 hit points, but flagged as fatal. Two of these leave 3 hit points and
    // still cause one Death, so the flag decides and not the remaining hit points.
    const A doomingScratch = A::TakeDamage(1, 1, 1, 1, true, 0, -1);
    const std::string once = "bury(1,1) draw(1,1)";
    ExpectResolutions({
        {"killed twice", victim, {kill, kill}, "Death 1:1, CellClear 1:1, DrawCard 1 1", "", once},
        {"killed, then hit",
         victim,
         {kill, hit},
         "Death 1:1, TakeDamage 1:1 5, CellClear 1:1, DrawCard 1 1",
         "",
         once},
        {"hit, then killed",
         victim,
         {hit, kill},
         "TakeDamage 1:1 5, Death 1:1, CellClear 1:1, DrawCard 1 1",
         "",
         once},
        {"doomed twice with hit points left",
         victim,
         {doomingScratch, doomingScratch},
         "TakeDamage 1:1 1, TakeDamage 1:1 1, Death 1:1, CellClear 1:1, DrawCard 1 1",
         "",
         once},
        {"returned to the hand before the kill",
         victim,
         {A::Bounce(1, 1), kill},
         "Bounce 1:1",
         "",
         "bounce(1,1)"},
        {"replaced before the kill",
         victim,
         {A::Bounce(1, 1), A::Summon(1, 1, QueueBattle::Token), kill},
         "Bounce 1:1, SummonUnit 1:1 1|1, SpawnVisual 1:1",
         "1:1=1/1",
         "bounce(1,1)"},
    });
}

// The fallen unit is still buried, but its CellClear drops out once the cell holds another unit;
// carried out, it would remove the token.
TEST(Combat, AUnitSummonedOverTheFallenSurvivesOnBothPeers) {
    ExpectResolutions({
        {"before the death",
         {{1, 1, 0, 2}},
         {A::TakeDamage(1, 1, 2, 1, true, 0, -1), A::Summon(1, 1, QueueBattle::Token)},
         "TakeDamage 1:1 2, SummonUnit 1:1 1|1, Death 1:1, SpawnVisual 1:1",
         "1:1=1/1",
         "bury(1,1)"},
        {"before the clearing",
         {{1, 1, 0, 2}},
         {A::Death(1, 1, 1), A::Summon(1, 1, QueueBattle::Token)},
         "Death 1:1, SummonUnit 1:1 1|1, SpawnVisual 1:1",
         "1:1=1/1",
         "bury(1,1)"},
    });
}

} // namespace
} // namespace tessivar
