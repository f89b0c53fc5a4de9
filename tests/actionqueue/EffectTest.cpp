/*
 * Covers how card effects turn into actions: the action each type yields, the targets it finds,
 * the conditions that hold it back and the triggers that set it off. Most expectations compare the
 * full trace, in which a cast or played card comes first and the actions derived from it follow.
 * The last tests turn to standalone effects, which travel as an action of their own and follow
 * narrower rules than effects on a card, and to deck searches, which record how many attempts
 * succeeded.
 */
#include "ResolutionCase.h"

#include "actionqueue/resolve/StandaloneEffect.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using A = GameAction;
using C = EffectCondition;
using E = EffectType;
using F = TargetFilter;
using M = TargetingMode;
using P = PatternId;
using enum EffectTrigger;

constexpr int Token = QueueBattle::Token;
// Used in place of a cell index when a base is selected.
constexpr int Base = GameAction::SelectedBase;

// An untargeted Damage is recorded with side 255 yet hits the enemy base, and a draw of 0 reaches
// the match as one card. BuffAtk and BuffHp ignore the second value, hence the stray 9, while
// BuffBoth and DebuffBoth use it; DebuffBoth takes it with its sign, so 1 and -2 turn 3/4 into
// 2/2.
TEST(Effects, EachTypeBecomesItsAction) {
    // The defaults describe a 3/4 unit left as it was and a match that was not called. Rows that
    // remove the unit must therefore pass an empty board text.
    struct Row {
        CardEffectEntry effect;
        std::string trace;
        std::string boards = "1:1=3/4";
        std::string calls = {};
    };
    const auto aimed = [](E type, int value = 0, int value2 = 0) {
        return WithValue2(value2, Does(type, value, M::Select, F::EnemyUnit));
    };
    const std::vector<Row> rows{
        {aimed(E::Damage, 3), "TakeDamage 1:1 3", "1:1=3/1"},
        {aimed(E::Heal, 2), "TakeHeal 1:1 2"},
        {aimed(E::FullHeal), "TakeHeal 1:1 9999"},
        {aimed(E::BuffAtk, 2, 9), "ApplyBuff 1:1 2", "1:1=5/4"},
        {aimed(E::BuffHp, 2, 9), "ApplyBuff 1:1 0|2", "1:1=3/6"},
        {aimed(E::BuffBoth, 1, 2), "ApplyBuff 1:1 1|2", "1:1=4/6"},
        {aimed(E::DebuffAtk, 2), "ApplyBuff 1:1 -2", "1:1=1/4"},
        {aimed(E::DebuffHp, 2), "ApplyBuff 1:1 0|-2", "1:1=3/2"},
        {aimed(E::DebuffBoth, 1, -2), "ApplyBuff 1:1 -1|-2", "1:1=2/2"},
        {aimed(E::Kill), "Death 1:1, CellClear 1:1", "", "bury(1,1)"},
        {aimed(E::Silence), "Silence 1:1", "1:1=3/4", "silence(1,1)"},
        {aimed(E::Transform, Token), "Transform 1:1", "1:1=1/1"},
        {aimed(E::Transform, 0), "Transform 1:1"},
        {aimed(E::Bounce), "Bounce 1:1", "", "bounce(1,1)"},
        {aimed(E::GrantKeyword, 2), "GrantKeyword 1:1 2", "1:1=3/4", "keyword(1,2)"},
        {Draws(0), "DrawCard 0", "1:1=3/4", "draw(0,1)"},
        {Does(E::GainEnergy, 2), "GainEnergy 0 2", "1:1=3/4", "gain(0,2)"},
        {Does(E::DiscardRandom, 2), "DiscardCard 0 2", "1:1=3/4", "burn(0,2)"},
        {Does(E::DiscardRandomFromDeck, 2), "DiscardFromDeck 0 2", "1:1=3/4", "mill(0,2)"},
        {Does(E::DiscardRandomFromHand, 2), "DiscardFromHand 0 2", "1:1=3/4", "drop(0,2)"},
        {Does(E::Damage, 2), "AttackBase 255 2", "1:1=3/4", "hitBase(1,2)"},
        {Does(E::DamageBase, 2), "AttackBase 1 2", "1:1=3/4", "hitBase(1,2)"},
        {Does(E::DamageBase, 2, M::None, F::AllyBase), "AttackBase 0 2", "1:1=3/4", "hitBase(0,2)"},
        {Does(E::HealBase, 2), "TakeHeal 0 2", "1:1=3/4", "healBase(0,2)"},
        {Does(E::HealBase, 2, M::None, F::EnemyBase), "TakeHeal 1 2", "1:1=3/4", "healBase(1,2)"},
        {Does(E::Heal, 2), "TakeHeal 0 2", "1:1=3/4", "healBase(0,2)"},
        {Does(E::Silence, 0), "Silence 255"},
        {Does(E::SearchDeck, 1), "Effect 0", "1:1=3/4", "search(0,1000)"},
        {Does(E::SearchDiscard, 1), "Effect 0", "1:1=3/4", "recover(0,1000)"},
        {Does(E::SummonFromDeck, 1), "Effect 0", "1:1=3/4", "recruit(0,-1)"},
        {Does(E::SummonFromDiscard, 1), "Effect 0", "1:1=3/4", "revive(0,-1)"},
    };
    // Every row gets the same single unit and the same cast at 1:1, so differences between rows
    // come from the effect alone.
    for (const Row& row : rows)
        ExpectResolutions({{EnumName(row.effect.type),
                            {{1, 1, 3, 4}},
                            {Cast(1, 1)},
                            "CardEffect 0, " + row.trace,
                            row.boards,
                            row.calls,
                            {row.effect}}});
}

// Targets on both boards are taken cell by cell, with side 0 first within a cell: 1:0, then 0:1
// and 1:1, then 1:11. A pattern is laid over the boards the filter allows, not the one that was
// clicked, so a Plus cast at 0:0 for AnyUnit also hits 1:0 and 1:1.
TEST(Effects, TargetingFindsCellsAndBases) {
    struct Row {
        std::string name;
        CardEffectEntry effect;
        GameAction cast;
        std::string trace;
    };
    const auto hit = [](M mode, F filter, P pattern = P::Single) {
        return Does(E::Damage, 1, mode, filter, pattern);
    };
    // Damage over an area puts a marker in the trace even when no unit is hit, as with Row around
    // 1:5, whose cells 4 to 7 are empty; a heal has none. The random rows stay predictable because
    // side 0 has a single unit, so all three hits must fall on 0:1.
    const std::vector<Row> rows{
        {"both boards, cell by cell", hit(M::All, F::AnyUnit), Cast(),
         ", AreaFX 0 3|4, TakeDamage 1:0 1, TakeDamage 0:1 1, TakeDamage 1:1 1, TakeDamage 1:11 1"},
        {"units, then the base", hit(M::All, F::EnemyUnitOrBase), Cast(),
         ", AreaFX 0 4|4, TakeDamage 1:0 1, TakeDamage 1:1 1, TakeDamage 1:11 1, AttackBase 1 1"},
        {"a heal has no marker", Does(E::Heal, 1, M::All, F::AllyUnit), Cast(), ", TakeHeal 0:1 1"},
        {"one draw for each target", Does(E::Draw, 1, M::All, F::EnemyUnit), Cast(),
         ", DrawCard 0 1, DrawCard 0 1, DrawCard 0 1"},
        {"the filter decides a pattern's boards", hit(M::Select, F::AnyUnit, P::Plus), Cast(0, 0),
         ", PatternFX 1:0 3|4, TakeDamage 1:0 1, TakeDamage 0:1 1, TakeDamage 1:1 1"},
        {"an empty area is still shown", hit(M::Select, F::EnemyUnit, P::Row), Cast(1, 5),
         ", PatternFX 1:5 22|4"},
        {"a pattern never reaches a base", hit(M::Select, F::EnemyUnitOrBase, P::Row), Cast(1, Base), ""},
        {"the enemy base", hit(M::Select, F::EnemyUnitOrBase), Cast(1, Base), ", AttackBase 1 1"},
        {"not the own base", hit(M::Select, F::EnemyUnitOrBase), Cast(0, Base), ""},
        {"no base for a unit filter", Does(E::Heal, 1, M::Select, F::EnemyUnit), Cast(1, Base), ""},
        {"no selection", hit(M::Select, F::EnemyUnit), Cast(), ""},
        {"a spell has no self", hit(M::Self, F::AllyUnit), Cast(0, 1), ""},
        {"random hits repeat", WithValue2(3, hit(M::Random, F::AllyUnit)), Cast(),
         ", TakeDamage 0:1 1, TakeDamage 0:1 1, TakeDamage 0:1 1"},
        {"other random effects pick once", WithValue2(3, Does(E::Heal, 1, M::Random, F::AllyUnit)), Cast(),
         ", TakeHeal 0:1 1"},
        {"a spell has only on-play effects", On(OnDeath, Draws(1)), Cast(), ""},
    };
    for (const Row& row : rows) {
        QueueBattle battle({{0, 1, 1, 9}, {1, 0, 1, 9}, {1, 1, 1, 9}, {1, 11, 1, 9}});
        // Stealth does not shield 1:0 from areas, patterns or a random pool; the rows that cover
        // this cell expect it to be hit.
        battle.match.boards[1][0].flags = CellFlags::Stealthed;
        battle.DefineCard({row.effect});
        battle.Resolve({row.cast});
        // The row's text brings its own leading comma, so an empty text means that the cast
        // yielded nothing.
        EXPECT_EQ(battle.Trace(), "CardEffect 0" + row.trace) << row.name;
    }
}

// The caster has one unit, three cards and 20 base hit points; the enemy two units, and the target is a 3/4.
TEST(Effects, ConditionsTurnAtTheirBounds) {
    // Each row gives two neighbouring bounds, except for the random chance, so that an off-by-one
    // in the comparison shows up.
    struct Row {
        C condition;
        int holdsAt;
        int failsAt;
    };
    // Casts a card whose only effect is a conditional draw; a recorded call on the match therefore
    // means that the condition held.
    const auto holds = [](C condition, int bound, int targetIndex = 1, int handCount = 3) {
        QueueBattle battle({{0, 0, 1, 1}, {1, 0, 1, 1}, {1, 1, 3, 4}});
        battle.match.handCount[0] = handCount;
        battle.DefineCard({If(condition, bound, Draws(1))});
        battle.Resolve({Cast(1, targetIndex)});
        return !battle.match.calls.empty();
    };
    // The Less and More conditions are strict: with three cards in hand, Less than 4 holds and
    // Less than 3 fails. The two target conditions include their bound in spite of their names: a
    // target with 4 hit points passes TargetHpBelow 4 and fails at 3.
    for (const Row& row : std::vector<Row>{{C::IfAllyCountLess, 2, 1},
                                           {C::IfAllyCountMore, 0, 1},
                                           {C::IfEnemyCountLess, 3, 2},
                                           {C::IfEnemyCountMore, 1, 2},
                                           {C::IfHandCountLess, 4, 3},
                                           {C::IfHandCountMore, 2, 3},
                                           {C::IfBaseHpLess, 21, 20},
                                           {C::IfBaseHpMore, 19, 20},
                                           {C::IfRandomChance, 100, 0},
                                           {C::TargetHpBelow, 4, 3},
                                           {C::TargetAtkBelow, 3, 2}}) {
        EXPECT_TRUE(holds(row.condition, row.holdsAt)) << EnumName(row.condition);
        EXPECT_FALSE(holds(row.condition, row.failsAt)) << EnumName(row.condition);
    }
    // Cell 7 holds no unit. Its 0 hit points must not pass as being below 9.
    EXPECT_FALSE(holds(C::TargetHpBelow, 9, 7)) << "an empty cell";
    EXPECT_FALSE(holds(C::IfHandEmpty, 0));
    // The bound is irrelevant here, and the hand count of 0 is what changes the outcome from the
    // line above.
    EXPECT_TRUE(holds(C::IfHandEmpty, 0, 1, 0));
}

// The target has 2 hit points, so hit(2) kills and hit(1) only damages. Damage to a base does not
// count as IfPreviousDamaged, while healing a base does count as IfPreviousHealed.
TEST(Effects, AConditionSeesOnlyTheEffectBeforeIt) {
    const auto hit = [](int damage) { return Does(E::Damage, damage, M::Select, F::EnemyUnit); };
    // Would kill if it ran, but its chance is 0. A skipped effect still becomes the previous one,
    // so the kill before it is forgotten.
    const CardEffectEntry never = If(C::IfRandomChance, 0, hit(9));
    const std::vector<std::tuple<Effects, C, bool>> rows{
        {{hit(2)}, C::IfPreviousKilled, true},
        {{hit(1)}, C::IfPreviousKilled, false},
        {{hit(1)}, C::IfPreviousDamaged, true},
        {{Does(E::Kill, 0, M::Select, F::EnemyUnit)}, C::IfPreviousKilled, true},
        {{Does(E::HealBase, 1)}, C::IfPreviousHealed, true},
        {{Does(E::DamageBase, 1)}, C::IfPreviousDamaged, false},
        {{hit(2), never}, C::IfPreviousKilled, false},
        {{hit(2), Does(E::HealBase, 1)}, C::IfPreviousKilled, false},
    };
    // The row is bound by value because the conditional draw is appended to its effects.
    for (auto [effects, condition, applies] : rows) {
        effects.push_back(If(condition, 0, Draws(1)));
        // The same list is tried as a spell and as the on-play effects of a summoned unit, since
        // both must keep track of the previous effect alike.
        for (const bool isSpell : {true, false}) {
            QueueBattle battle({{1, 1, 0, 2}});
            isSpell ? battle.DefineCard(effects) : battle.DefineSummonCard(effects);
            battle.Resolve({isSpell ? Cast(1, 1) : PlayOnCell5(1, 1)});
            // Looks for the draw alone, because the effects before it may leave calls of their
            // own.
            EXPECT_EQ(battle.Calls().find("draw") != std::string::npos, applies) << battle.Trace();
        }
    }
}

// SummonUnit prints hit points before attack, so 3|2 in the trace is the 2/3 unit on the board.
// The card's own effects wait until the unit has appeared; then allies react, then enemies.
TEST(Effects, ASummonedUnitPlaysAndOthersReact) {
    const Effects reacts{On(OnAllyPlayed, Draws(2)), On(OnEnemyPlayed, Draws(3))};
    // The draw of 9 would reveal a unit reacting to its own arrival. If the cell is occupied at
    // play time, the card yields nothing. If it is taken between PlayCard and the summon,
    // SummonUnit is recorded without numbers and the on-play draw is lost; the SpawnVisual in that
    // row belongs to the token.
    ExpectResolutions({
        {"appearance, own effects, allies, enemies",
         {{1, 0, 1, 1, reacts}, {0, 9, 1, 1, reacts}},
         {PlayOnCell5()},
         "PlayCard 0, SummonUnit 0:5 3|2, SpawnVisual 0:5, DrawCard 0 1, DrawCard 0 2, DrawCard 1 3",
         "0:5=2/3 0:9=1/1 1:0=1/1",
         "draw(0,1) draw(0,2) draw(1,3)",
         {On(OnAllyPlayed, Draws(9)), Draws(1)}},
        {"aimed at the enemy base",
         {},
         {PlayOnCell5(1, Base)},
         "PlayCard 0, SummonUnit 0:5 3|2, SpawnVisual 0:5, AttackBase 1 2",
         "0:5=2/3",
         "hitBase(1,2)",
         {Does(E::Damage, 2, M::Select, F::EnemyUnitOrBase)}},
        {"a pattern lies around the unit",
         {{0, 4, 1, 2}, {0, 7, 1, 2}},
         {PlayOnCell5(1, 0)},
         "PlayCard 0, SummonUnit 0:5 3|2, SpawnVisual 0:5, PatternFX 0:5 24|4, TakeDamage 0:4 1",
         "0:4=1/1 0:5=2/3 0:7=1/2",
         "",
         {Does(E::Damage, 1, M::All, F::AllyUnit, P::Adjacent4)}},
        {"an occupied cell", {{0, 5, 1, 1}}, {PlayOnCell5()}, "PlayCard 0", "0:5=1/1", "", {Draws(1)}},
        {"a cell taken meanwhile",
         {},
         {PlayOnCell5(), A::Summon(0, 5, Token)},
         "PlayCard 0, SummonUnit 0:5 1|1, SummonUnit 0:5, SpawnVisual 0:5",
         "0:5=1/1",
         "",
         {Draws(1)}},
    });

    QueueBattle battle;
    // The second list belongs to the unit, not to the card. Its conditions are not consulted, so
    // the draw happens in spite of a chance of 0, and it comes before SpawnVisual where a card's
    // own effects come after.
    battle.DefineSummonCard({}, {If(C::IfRandomChance, 0, Draws(1)), On(OnDeath, Draws(9))});
    battle.Resolve({PlayOnCell5()});
    EXPECT_EQ(battle.Trace(), "PlayCard 0, SummonUnit 0:5 3|2, DrawCard 0 1, SpawnVisual 0:5");
}

TEST(Effects, TriggersFireForTheRightSideWhateverTheirConditions) {
    // Both sides get the same unit, so the amount shows which trigger fired, 1 for own and 2 for
    // enemy, and the side shows whose unit reacted. The chance of 0 on the first effect proves
    // that triggered effects ignore their condition. OnSummoned fills the second place where no
    // enemy counterpart is tested, as nothing is summoned in those rows.
    const auto both = [](EffectTrigger own, EffectTrigger enemy) {
        const Effects effects{On(own, If(C::IfRandomChance, 0, Does(E::GainEnergy, 1))),
                              On(enemy, Does(E::GainEnergy, 2))};
        return std::vector<Placed>{{0, 0, 1, 1, effects}, {1, 0, 1, 1, effects}};
    };
    const std::string boards = "0:0=1/1 1:0=1/1";
    // Reactions to a draw come once for each card, so drawing 2 gives two gains; OnCardDrawTrigger
    // brings the reaction without drawing. In the last row the pattern spares its centre and both
    // neighbours of 0:0 are empty, yet the buff lands on the unit itself.
    ExpectResolutions({
        {"turn start",
         both(OnTurnStart, OnEnemyTurnStart),
         {A::TurnStart(1), A::TurnEnd(1)},
         "TurnStart 1, TurnEnd 1, GainEnergy 1 1, GainEnergy 0 2",
         boards,
         "gain(1,1) gain(0,2)"},
        {"turn end",
         both(OnTurnEnd, OnEnemyTurnEnd),
         {A::TurnEnd(0)},
         "TurnEnd 0, GainEnergy 0 1, GainEnergy 1 2",
         boards,
         "gain(0,1) gain(1,2)"},
        {"once for each card drawn",
         both(OnCardDraw, OnSummoned),
         {A::DrawCard(1, 2)},
         "DrawCard 1 2, GainEnergy 1 1, GainEnergy 1 1",
         boards,
         "draw(1,2) gain(1,1) gain(1,1)"},
        {"a draw made elsewhere",
         both(OnCardDraw, OnSummoned),
         {A::OnCardDrawTrigger(0, 1)},
         "OnCardDrawTrigger 0 1, GainEnergy 0 1",
         boards,
         "gain(0,1)"},
        {"after the spell",
         both(OnSpellCast, OnSummoned),
         {Cast()},
         "CardEffect 0, DrawCard 0 1, GainEnergy 0 1",
         boards,
         "draw(0,1) gain(0,1)",
         {Draws(1)}},
        {"a spell reaction falls back on its unit",
         {{0, 0, 1, 1, {On(OnSpellCast, Does(E::BuffAtk, 1, M::Self, F::AllyUnit, P::Adjacent4))}}},
         {Cast()},
         "CardEffect 0, DrawCard 0 1, ApplyBuff 0:0 1",
         "0:0=2/1",
         "draw(0,1)",
         {Draws(1)}},
    });
}

TEST(Effects, AStandaloneEffectKnowsFewerTypes) {
    // Side and index default to -1, meaning that nothing was selected.
    const auto alone = [](const CardEffectEntry& effect, int side = -1, int index = -1) {
        return std::vector{A::Effect(effect, 0, -1, ActionQueue::EffectSource::Spell, 1003, side, index)};
    };
    // The damage row has the same mode and filter that add an AttackBase when cast from a card;
    // here the base is left alone. A negative energy gain is spent directly on the match, with no
    // GainEnergy entry in the trace.
    ExpectResolutions({
        {"damage spares the base",
         {{1, 1, 1, 4}},
         alone(Does(E::Damage, 1, M::All, F::EnemyUnitOrBase)),
         "Effect 0, TakeDamage 1:1 1",
         "1:1=1/3"},
        {"a summon",
         {},
         alone(Does(E::Summon, Token, M::Select), 0, 3),
         "Effect 0, SummonUnit 0:3 1|1, SpawnVisual 0:3",
         "0:3=1/1"},
        {"no debuffs", {{1, 1, 1, 4}}, alone(Does(E::DebuffHp, 1, M::Select), 1, 1), "Effect 0", "1:1=1/4"},
        {"energy changes at once", {}, alone(Does(E::GainEnergy, -2)), "Effect 0", "", "spend(0,2)"},
        {"a draw is no search", {}, alone(Draws(2)), "Effect 0, DrawCard 0 2", "", "draw(0,2)"},
    });
}

// Calls the two steps of a standalone effect directly, without running the queue, so the boards
// stay as placed throughout.
TEST(Effects, AStandaloneEffectLandsOnOneCellOrOnEveryCandidate) {
    using Targets = EffectTargets;
    QueueBattle battle({{0, 1, 1, 9}, {1, 0, 1, 9}, {1, 11, 1, 9}});
    const PendingActions pending;
    const bool log = true;
    const auto targets = [&](const CardEffectEntry& effect, int sourceIndex, int side = -1, int index = -1) {
        A action = A::Effect(effect, 0, sourceIndex, ActionQueue::EffectSource::Spell, 1003, side, index);
        return ResolveEffectTargets({battle.match, action, pending, SwitchedLog(log)});
    };
    // A selected cell is accepted even if it is empty; a base or an index past 11 is not.
    EXPECT_EQ(targets(Does(E::Heal, 1, M::Select, F::EnemyUnit), -1, 1, 5), (Targets{{1, 5}}));
    EXPECT_EQ(targets(Does(E::Damage, 1, M::Select, F::EnemyUnitOrBase), -1, 1, Base), Targets{});
    EXPECT_EQ(targets(Does(E::Heal, 1, M::Select, F::EnemyUnit), -1, 1, 12), Targets{});
    // Self and All disregard the pattern: Row neither widens the first to its neighbours nor
    // narrows the second to one row.
    EXPECT_EQ(targets(Does(E::Heal, 1, M::Self, F::AllyUnit, P::Row), 1), (Targets{{0, 1}}));
    EXPECT_EQ(targets(Does(E::Heal, 1, M::Self), -1), Targets{});
    EXPECT_EQ(targets(Does(E::Heal, 1, M::All, F::AnyUnit, P::Row), 1), (Targets{{1, 0}, {0, 1}, {1, 11}}));
    // Three copies of 0:1, one for each damage hit. The heal below has the same second value and
    // still picks once.
    EXPECT_EQ(targets(WithValue2(3, Does(E::Damage, 1, M::Random, F::AllyUnit)), -1), Targets(3, {0, 1}));
    EXPECT_EQ(targets(WithValue2(3, Does(E::Heal, 1, M::Random, F::AllyUnit)), -1), (Targets{{0, 1}}));
    EXPECT_EQ(targets(Draws(2), -1), Targets{});

    // Reduces the result to its type, with None standing for no action.
    const auto derived = [&](const CardEffectEntry& effect, int side, int index) {
        A action = A::Effect(effect, 0, -1, ActionQueue::EffectSource::Spell, 1003, side, index);
        const auto made =
            CreateEffectDerivedAction({battle.match, action, pending, SwitchedLog(log)}, side, index);
        return made ? made->type : GameActionType::None;
    };
    EXPECT_EQ(derived(Does(E::Heal, 1, M::Select), 1, 0), GameActionType::TakeHeal);
    EXPECT_EQ(derived(Does(E::Damage, 1, M::Select, F::EnemyUnitOrBase), 1, Base), GameActionType::None);
    // 1:0 is occupied, so the summon is refused.
    EXPECT_EQ(derived(Does(E::Summon, Token, M::Select), 1, 0), GameActionType::None);
    EXPECT_EQ(derived(Does(E::DebuffHp, 1, M::Select), 1, 0), GameActionType::None);
    // Exactly one warning: an unsupported type is reported, while a base target and an occupied
    // cell are turned down silently.
    EXPECT_THAT(battle.runtime.warnings, testing::ElementsAre(testing::HasSubstr("Unhandled effect type")));
}

TEST(Effects, SearchesMakeEveryAttemptAndRecordTheirSuccesses) {
    QueueBattle battle({{0, 11, 1, 1, {On(OnAllyPlayed, Draws(1))}}});
    // The pile is consumed from the front, one entry for each attempt, and 0 is a failure. The
    // recruits use 0, Token, Token, the searches 100, 0, 100, and the added top card the last 100.
    battle.match.pile = {0, Token, Token, 100, 0, 100, 100};

    battle.Resolve({A::SummonFromDeck(0, {}, 5, 3), A::SearchDeck(1, {}, 3), A::AddTopCard(0, 0),
                    A::ShuffleIntoDeck(1, CardId::None), A::ShuffleIntoDeck(1, ToCardId(1010))});

    // The last number is the count of successes, so three attempts with one failure read as 2. No
    // DrawCard appears, which shows that a unit recruited from the deck does not count as played
    // for the ally at 0:11.
    EXPECT_EQ(battle.Trace(), "Effect 0 2, Effect 1 2, Effect 0 1, Effect 1, Effect 1");
    // A failed attempt keeps the requested cell: the first recruit gets nothing, the second fills
    // 5, and the third passes -1 instead. Adding 0 top cards still adds one, and shuffling
    // CardId::None makes no call.
    EXPECT_EQ(battle.Calls(), "recruit(0,5) recruit(0,5) recruit(0,-1) search(1,0) search(1,0) search(1,0) "
                              "top(0,1) shuffle(1,1010)");
}

} // namespace
} // namespace tessivar
