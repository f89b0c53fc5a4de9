#pragma once

#include <cstdint>

namespace tessivar {

// The vocabulary of effect records. The values travel in action streams: never renumber one.

enum class EffectType : std::uint8_t {
    None = 0,
    Summon = 1,
    Damage = 2,
    Heal = 3,
    Draw = 4,
    BuffAtk = 10,
    BuffHp = 11,
    BuffBoth = 12,
    DebuffAtk = 20,
    DebuffHp = 21,
    DebuffBoth = 22,
    Kill = 30,
    Silence = 31,
    Transform = 32,
    Bounce = 33,
    GainEnergy = 40,
    DiscardRandom = 41,
    DiscardRandomFromDeck = 42,
    DiscardRandomFromHand = 43,
    DamageBase = 50,
    HealBase = 51,
    FullHeal = 52,
    SummonCopy = 60,
    SummonRandom = 61,
    SummonToken = 62,
    SearchDeck = 70,
    SearchDiscard = 71,
    SummonFromDeck = 72,
    SummonFromDiscard = 73,
    AddTopCard = 74,
    ShuffleIntoDeck = 75,
    GrantKeyword = 80,
};

// How an effect's targets are chosen.
enum class TargetingMode : std::uint8_t { None = 0, Select = 1, Random = 2, All = 3, Self = 4 };

// Which cells an effect may target. "Ally" is the caster's side; a "cell" may be occupied or empty.
enum class TargetFilter : std::uint8_t {
    None = 0,
    AllyUnit = 1,
    EnemyUnit = 2,
    AnyUnit = 3,
    EnemyUnitOrBase = 4,
    AllyEmpty = 10,
    EnemyEmpty = 11,
    AllyCell = 12,
    EnemyCell = 13,
    AnyCell = 14,
    AllyBase = 20,
    EnemyBase = 21,
};

// The gate in front of an effect; it compares with the record's conditionValue.
enum class EffectCondition : std::uint8_t {
    Always = 0,
    IfPreviousKilled = 1,
    IfPreviousDamaged = 2,
    IfPreviousHealed = 3,
    IfUnitCountLessThan = 10,
    IfUnitCountGreaterThan = 11,
    IfEnemyUnitCountLessThan = 12,
    IfEnemyUnitCountGreaterThan = 13,
    IfHandCountLessThan = 20,
    IfHandCountGreaterThan = 21,
    IfHandEmpty = 22,
    IfBaseHpLess = 30,
    IfBaseHpMore = 31,
    IfRandomChance = 40,
    TargetHpBelow = 50,  // at or below
    TargetAtkBelow = 51, // at or below

    None = Always,
    IfAllyCountLess = IfUnitCountLessThan,
    IfAllyCountMore = IfUnitCountGreaterThan,
    IfEnemyCountLess = IfEnemyUnitCountLessThan,
    IfEnemyCountMore = IfEnemyUnitCountGreaterThan,
    IfHandCountLess = IfHandCountLessThan,
    IfHandCountMore = IfHandCountGreaterThan,
};

// When an effect fires. Players know OnPlay as "Play" and OnDeath as "Testament".
enum class EffectTrigger : std::uint8_t {
    OnPlay = 0,
    OnSummoned = 1,
    OnDeath = 2,
    OnAttack = 3,
    OnDamaged = 4,
    OnHealed = 5,
    OnKill = 6,
    OnTurnStart = 10,
    OnTurnEnd = 11,
    OnEnemyTurnStart = 12,
    OnEnemyTurnEnd = 13,
    OnAllyDeath = 20,
    OnEnemyDeath = 21,
    OnAllyPlayed = 22,
    OnEnemyPlayed = 23,
    OnCardDraw = 24,
    OnSpellCast = 25,
};

// The shape of an attack or an area around an origin cell; PatternResolver gives its cells.
enum class PatternId : std::uint8_t {
    Single = 0,
    LineH3 = 1,
    LineV3 = 2,
    Plus = 3,
    X = 4,
    L_UR = 10,
    L_UL = 11,
    L_DR = 12,
    L_DL = 13,
    Square2x2 = 20,
    Square3x3 = 21,
    Row = 22,
    Column = 23,
    Adjacent4 = 24,
    Diagonal4 = 25,
    All = 26,
    AllExceptOrigin = 27,
};

// The neighbours of the caster's cell into which a summon from a pile puts its units.
enum class SummonAdjacent : std::uint8_t { None, Adjacent4, Adjacent2V, Adjacent2H };

namespace Cards {

// What started a request of the stand-alone effect queue.
enum class EffectSource : std::uint8_t { Card = 0, Unit = 1, Trigger = 2, System = 3 };

} // namespace Cards

} // namespace tessivar
