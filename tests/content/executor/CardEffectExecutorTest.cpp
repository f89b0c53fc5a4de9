/*
 * Runs card effects through CardEffectExecutor on a small in-memory game and compares both the
 * returned EffectResult and the game's state with worked-out values. Side 0 is the caster for
 * single effects and cards, while the trigger test lets a unit of side 1 act. Most tests are
 * tables: a loop resets or reuses the game, runs one effect and checks the row. The rows depend on
 * the fixed numbers in TableGame, such as 4 hit points for a unit and 20 for a base, so a change
 * there shifts the expected values here.
 */
#include "TableGame.h"

#include "content/cards/CardDef.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;
using Type = EffectType;
using Mode = TargetingMode;
using Filter = TargetFilter;

// Side 0 casts everything.
class CardEffectExecutorTest : public testing::Test {
protected:
    // The defaults aim at side 1 with no cell picked and no cell for the caster, so a row that
    // needs neither can pass just the effect.
    EffectResult Run(const CardEffectEntry& effect, int cell = -1, int side = 1, int casterCell = -1) {
        return CardEffectExecutor::ExecuteEffect(effect, 0, cell, side, &game, false, casterCell);
    }
    EffectResult Play(std::vector<CardEffectEntry> effects, int cell = -1) {
        return CardEffectExecutor::ExecuteCard({.effects = std::move(effects)}, 0, cell, 1, &game);
    }

    // Collects logged errors, which the last test counts.
    TestRuntime runtime;
    TableGame game;
};

// Each row acts on a unit with attack 2 in cell 3 of side 1. Damage is counted in full even past
// death: 5 against 3 hit points reports 5. Healing counts what was gained, so 5 on a unit with 2
// reports 2, and a unit already at 6 of 4 keeps its 6 and counts as no hit. Attack stops at 255 (2
// + 300) and at 0. A buff of -10 leaves 1 hit point, whereas a debuff of 4 on 4 hit points kills.
TEST_F(CardEffectExecutorTest, ChangesASelectedUnitAndCountsIt) {
    using Counts = std::array<int, 5>; // hit, damage, heal, killed, buffed
    const struct {
        Type type;
        int value, value2;
        // May exceed the maximum of 4, which is how the rows with 6 check that healing never
        // lowers a unit.
        std::uint8_t hpBefore;
        int atk, hp;
        Counts counts;
        // Stays empty for effects that change the numbers directly; the others must reach the game
        // as exactly one recorded call.
        std::string calls = {};
    } cases[] = {
        {Type::Damage, 2, 0, 3, 2, 1, {1, 2, 0, 0, 0}},
        {Type::Damage, 3, 0, 3, 0, 0, {1, 3, 0, 1, 0}},
        {Type::Damage, 5, 0, 3, 0, 0, {1, 5, 0, 1, 0}},
        {Type::Heal, 5, 0, 2, 2, 4, {1, 0, 2, 0, 0}},
        {Type::Heal, 5, 0, 6, 2, 6, {}},
        {Type::FullHeal, 0, 0, 1, 2, 4, {1, 0, 3, 0, 0}},
        {Type::FullHeal, 0, 0, 6, 2, 6, {}},
        {Type::BuffAtk, 300, 9, 4, 255, 4, {1, 0, 0, 0, 1}},
        {Type::BuffHp, 2, 9, 4, 2, 6, {1, 0, 0, 0, 1}},
        {Type::BuffBoth, -3, -10, 4, 0, 1, {1, 0, 0, 0, 1}},
        {Type::DebuffAtk, 3, 9, 4, 0, 4, {}},
        {Type::DebuffBoth, 1, 3, 4, 1, 1, {}},
        {Type::DebuffHp, 4, 0, 4, 0, 0, {0, 0, 0, 1, 0}},
        {Type::Kill, 0, 0, 4, 0, 0, {1, 0, 0, 1, 0}},
        {Type::Silence, 0, 0, 4, 2, 4, {1, 0, 0, 0, 0}, "silence 1,3"},
        {Type::Bounce, 0, 0, 4, 2, 4, {1, 0, 0, 0, 0}, "bounce 1,3"},
        {Type::Transform, 9, 0, 4, 2, 4, {1, 0, 0, 0, 0}, "1,3 to 9"},
        {Type::GrantKeyword, 2, 0, 4, 2, 4, {1, 0, 0, 0, 1}, "1,3 gains 2"},
        {Type::SearchDeck, 1, 0, 4, 2, 4, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("{0} {1}", test.type, test.value));
        const CardEffectEntry effect{test.type, test.value, test.value2, Mode::Select, Filter::EnemyUnit};
        game = {};
        // The same effect first meets an empty cell and must hit nothing. The game is not reset
        // afterwards, so a call recorded by this run would spoil the comparison of calls below.
        EXPECT_EQ(Run(effect, 3).targetsHit, 0);

        game.Put(1, 3, 2, test.hpBefore);
        const auto result = Run(effect, 3);
        EXPECT_TRUE(result.executed);
        EXPECT_EQ(game.GetCell(1, 3).atk, test.atk);
        EXPECT_EQ(game.GetCell(1, 3).hp, test.hp);
        EXPECT_EQ(game.calls, test.calls);
        EXPECT_EQ((Counts{result.targetsHit, result.totalDamage, result.totalHeal, result.unitsKilled,
                          result.unitsBuffed}),
                  test.counts);
        // A killed unit must be listed by position as well as counted, since both are reported
        // separately.
        EXPECT_EQ(std::ssize(result.killedPositions), result.unitsKilled);
    }
}

// Damage of 25 stops at 0 and healing of 9 stops at 24. Without a filter, DamageBase goes to the
// enemy and HealBase to the caster; a filter naming the other base turns them round. Cell 12, one
// past the last cell of a 12-cell board, stands for the base, but just under a filter that admits
// bases. Cell 3 is empty, so damage aimed there must not spill over to the base.
TEST_F(CardEffectExecutorTest, ChangesBasesWithinTheirBounds) {
    const struct {
        CardEffectEntry effect;
        int selectedCell;
        std::array<int, 2> baseHp;
        std::array<int, 2> before = {20, 20};
    } cases[] = {
        {{Type::DamageBase, 25}, -1, {20, 0}},
        {{Type::DamageBase, 3, 0, Mode::None, Filter::AllyBase}, -1, {17, 20}},
        {{Type::HealBase, 9}, -1, {24, 20}},
        {{Type::HealBase, 1, 0, Mode::None, Filter::EnemyBase}, -1, {20, 21}},
        // A base that started above the maximum is not healed, and not lowered either.
        {{Type::HealBase, 2}, -1, {30, 20}, {30, 20}},
        {{Type::Damage, 2, 0, Mode::Select, Filter::EnemyUnitOrBase}, 12, {20, 18}},
        {{Type::Damage, 2, 0, Mode::Select, Filter::EnemyUnitOrBase}, 3, {20, 20}},
        {{Type::Damage, 2, 0, Mode::Select, Filter::EnemyUnit}, 12, {20, 20}},
        // Picked three times, hit once.
        {{Type::Damage, 2, 3, Mode::Random, Filter::EnemyUnitOrBase}, -1, {20, 18}},
    };
    for (const auto& test : cases) {
        game = {};
        game.baseHp = test.before;
        const auto result = Run(test.effect, test.selectedCell);
        EXPECT_EQ(game.baseHp, test.baseHp) << "case " << &test - cases;
        // Guards the base that starts at 30: moving it to the maximum of 24 would show up as a
        // heal of -6.
        EXPECT_GE(result.totalHeal, 0) << "case " << &test - cases;
    }
}

// The expected lists are ordered: by cell, with the caster's side first within a cell, and a base
// comes last as cell -1. Row around cell 8 covers 8 to 11 and so finds just the unit in 11. With
// EnemyUnitOrBase the pattern does not narrow the list, so 11 appears although the row of cell 5
// is 4 to 7. LineV3 around cell 0 loses its upper cell at the edge and keeps 0 and 4.
TEST_F(CardEffectExecutorTest, ResolvesTargets) {
    game.Put(0, 5);
    game.Put(1, 4);
    game.Put(1, 5);
    game.Put(1, 11);
    const struct {
        Mode mode;
        Filter filter;
        PatternId pattern;
        int selectedCell;
        TargetPositions expected;
    } cases[] = {
        {Mode::All, Filter::AnyUnit, PatternId::Single, 5, {{1, 4}, {0, 5}, {1, 5}, {1, 11}}},
        {Mode::All, Filter::EnemyUnitOrBase, PatternId::Row, 5, {{1, 4}, {1, 5}, {1, 11}, {1, -1}}},
        {Mode::All, Filter::EnemyUnit, PatternId::Row, 8, {{1, 11}}},
        {Mode::All, Filter::AllyUnit, PatternId::Row, -1, {{0, 5}}},
        {Mode::All, Filter::EnemyCell, PatternId::Single, -1, {}},
        {Mode::All, Filter::EnemyBase, PatternId::Single, -1, {}},
        {Mode::Select, Filter::AnyUnit, PatternId::LineH3, 6, {{0, 5}, {1, 5}}},
        {Mode::Select, Filter::AllyCell, PatternId::LineV3, 0, {{0, 0}, {0, 4}}},
        {Mode::Select, Filter::AnyCell, PatternId::LineV3, 0, {}},
        {Mode::Select, Filter::EnemyUnit, PatternId::Single, -1, {}},
        {Mode::Random, Filter::AllyUnit, PatternId::Single, -1, {{0, 5}}},
        {Mode::Self, Filter::None, PatternId::Single, 7, {{0, 7}}},
        {Mode::Self, Filter::None, PatternId::Single, -1, {}},
    };
    // A buff of 0 leaves the units unchanged, so the rows can share one board. The 3 does not
    // multiply the Random pick of a buff, unlike that of the damage in the next test.
    for (const auto& test : cases)
        EXPECT_EQ(Run({Type::BuffAtk, 0, 3, test.mode, test.filter, test.pattern}, test.selectedCell).targets,
                  test.expected)
            << "case " << &test - cases;
}

// Three picks fall on the one unit with 2 hit points. The first two bring it to 1 and then 0; the
// third stays in the list of targets but finds nothing to damage, so the kill is counted once.
TEST_F(CardEffectExecutorTest, RandomHitsMayRepeatButNeverKillTwice) {
    game.Put(1, 2, 2, 2);
    const auto result = Run({Type::Damage, 1, 3, Mode::Random, Filter::EnemyUnit});
    EXPECT_EQ(result.targets.size(), 3u);
    EXPECT_EQ(result.damagedPositions.size(), 2u);
    EXPECT_EQ(result.unitsKilled, 1);
}

TEST_F(CardEffectExecutorTest, MoreIncludesEqualityAndLessDoesNot) {
    game.Put(0, 0);
    game.Put(0, 1);
    game.Put(1, 0);
    // Side 1 gets zeros so that a condition reading the wrong side gives a different answer from
    // the 3 cards and 20 hit points of side 0.
    game.baseHp[1] = game.hand[1] = 0;
    const auto holds = [&](EffectCondition condition, int value) {
        return CardEffectExecutor::EvaluateCondition(condition, value, 0, game);
    };
    using enum EffectCondition;
    for (const auto& [less, more, actual] : {std::tuple{IfAllyCountLess, IfAllyCountMore, 2},
                                             {IfEnemyCountLess, IfEnemyCountMore, 1},
                                             {IfHandCountLess, IfHandCountMore, 3},
                                             {IfBaseHpLess, IfBaseHpMore, 20}}) {
        // For two allied units, More holds at 2 and fails at 3, while Less fails at 2 and holds at
        // 3. For the same value, one of the pair is therefore true and the other false.
        EXPECT_TRUE(holds(more, actual) && !holds(more, actual + 1)) << EnumName(more);
        EXPECT_TRUE(!holds(less, actual) && holds(less, actual + 1)) << EnumName(less);
    }
    EXPECT_FALSE(holds(IfHandEmpty, 0) || holds(IfRandomChance, 0));
    // EvaluateCondition is given no target here, and TargetHpBelow counts as met even with the
    // value 0.
    EXPECT_TRUE(holds(IfRandomChance, 100) && holds(TargetHpBelow, 0));
}

TEST_F(CardEffectExecutorTest, EachEffectOfACardSeesOnlyTheOneBeforeIt) {
    const CardEffectEntry kill{Type::Damage, 9, 0, Mode::Select, Filter::EnemyUnit};
    const CardEffectEntry drawIfKilled{
        .type = Type::Draw, .value = 1, .condition = EffectCondition::IfPreviousKilled};
    // Carries another trigger, so playing the card must skip it; drawing its 5 cards would show in
    // the total.
    const CardEffectEntry testament{.type = Type::Draw, .value = 5, .trigger = EffectTrigger::OnDeath};

    game.Put(1, 3);
    // The skipped entry and the empty one do not replace the remembered result, so the first draw
    // still sees the kill. The second draw sees the first draw, which killed nothing, and does not
    // run. That leaves one card drawn and two hits, one from the kill and one from the draw.
    const auto total = Play({kill, testament, {}, drawIfKilled, drawIfKilled}, 3);
    EXPECT_EQ(total.cardsDrawn, 1);
    EXPECT_EQ(total.targetsHit, 2);
    EXPECT_THAT(total.killedPositions, ElementsAre(TargetPosition{1, 3}));

    // The memory ends with the card: a kill by one card does not satisfy the condition on the
    // next.
    game.Put(1, 3);
    Play({kill}, 3);
    EXPECT_FALSE(Play({drawIfKilled}).executed);
}

// The unit buffs itself from 2 to 3 attack, and its side's energy goes from 3 to the cap of 5
// rather than to 12. The Kill entry has no OnKill trigger; if it ran, the unit would be gone.
TEST_F(CardEffectExecutorTest, TriggersActFromTheUnitsOwnCell) {
    game.Put(1, 6);
    const CardEffectEntry effects[] = {
        {Type::BuffAtk, 1, 0, Mode::Self, Filter::None, PatternId::Single, EffectTrigger::OnKill},
        {.type = Type::GainEnergy, .value = 9, .trigger = EffectTrigger::OnKill},
        {Type::Kill, 0, 0, Mode::Self},
        {.trigger = EffectTrigger::OnDeath},
    };
    EXPECT_EQ(
        CardEffectExecutor::ExecuteTriggerEffects(effects, EffectTrigger::OnKill, 1, 6, &game).targetsHit, 2);
    EXPECT_EQ(game.GetCell(1, 6).atk, 3);
    EXPECT_THAT(game.energy, ElementsAre(3, 5));
    EXPECT_TRUE(CardEffectExecutor::HasTrigger(effects, EffectTrigger::OnKill));
    // The OnDeath entry names no effect type, so it does not count as having that trigger.
    EXPECT_FALSE(CardEffectExecutor::HasTrigger(effects, EffectTrigger::OnDeath));
}

// Cell 1 of the caster's side is taken and the enemy has a unit of type 8 in cell 9, which
// SummonCopy copies into cell 0. Tokens stay near the caster's cell first: from 11 that gives 11
// itself, 7 and 10, and then the first free cell, 0. A row limits the number too, so 9 tokens in
// the row of cell 0 fill just 0, 2 and 3. Asking for 30 fills the 11 free cells and stops.
TEST_F(CardEffectExecutorTest, SummonsOnlyOnEmptyCellsOfTheCaster) {
    const struct {
        CardEffectEntry effect;
        int selectedCell, casterCell, unitType;
        std::vector<int> cells;
    } cases[] = {
        {{Type::Summon, 7}, 2, -1, 7, {2}},
        {{Type::Summon, 7}, 1, -1, 7, {}},
        {{Type::Summon, 7}, 12, -1, 7, {}},
        {{Type::SummonCopy, 0, 0, Mode::Select}, 9, -1, 8, {0}},
        {{Type::SummonRandom}, -1, -1, TableGame::RandomUnitType, {0}},
        {{Type::SummonToken, 7}, -1, -1, 7, {0}},
        {{Type::SummonToken, 7, 4}, -1, 11, 7, {0, 7, 10, 11}},
        {{Type::SummonToken, 7, 2}, -1, 1, 7, {0, 2}},
        {{Type::SummonToken, 7, 9, Mode::Select, Filter::AllyCell, PatternId::Row}, 0, -1, 7, {0, 2, 3}},
        {{Type::SummonToken, 7, 1, Mode::Select, Filter::EnemyCell, PatternId::Row}, 0, -1, 7, {}},
        {{Type::SummonToken, 7, 30}, -1, -1, 7, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{Type::SummonToken, -1}, -1, -1, 65535, {}},
    };
    for (const auto& test : cases) {
        game = {};
        game.Put(0, 1);
        game.SummonUnit(1, 9, 8);
        const auto result = Run(test.effect, test.selectedCell, 1, test.casterCell);
        // The row with type -1 looks for 65535, which is what -1 becomes when TableGame stores it
        // in 16 bits.
        EXPECT_EQ(game.CellsOf(0, test.unitType), test.cells) << "case " << &test - cases;
        EXPECT_EQ(result.targetsHit, std::ssize(test.cells)) << "case " << &test - cases;
    }
}

// A missing game has to end in an unexecuted result and one logged error per call, not in a crash.
TEST_F(CardEffectExecutorTest, RefusesToRunWithoutAGame) {
    EXPECT_FALSE(CardEffectExecutor::ExecuteCard({}, 0, -1, -1, nullptr).executed);
    EXPECT_FALSE(CardEffectExecutor::ExecuteEffect({Type::Draw, 1}, 0, -1, -1, nullptr).executed);
    EXPECT_THAT(runtime.errors, testing::SizeIs(2));
}

} // namespace
} // namespace tessivar
