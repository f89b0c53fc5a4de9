/*
 * Builds ready-made effect records, each a fresh value that the caller may alter. Four private
 * helpers fill the fields, and the public functions combine them or build on each other, so a
 * change to a basic preset such as DamageAllEnemies also reaches the Play and Testament versions
 * made from it. A record keeps the OnPlay trigger and the Always condition unless a function sets
 * something else; only On changes the trigger.
 */
#include "content/effects/EffectPresets.h"

namespace tessivar::EffectPresets {

namespace {

using enum TargetFilter;

CardEffectEntry Make(EffectType type, int value, TargetingMode mode, TargetFilter filter, int value2 = 0) {
    // Designated initializers must follow the order in which CardEffectEntry declares its fields,
    // so reordering the fields there breaks this line.
    return {.type = type, .value = value, .value2 = value2, .targetingMode = mode, .targetFilter = filter};
}

// The effect arrives as a copy, so retriggering a preset leaves the original as it was.
CardEffectEntry On(EffectTrigger trigger, CardEffectEntry effect) {
    effect.trigger = trigger;
    return effect;
}

// Sets neither targeting mode nor target filter: the cards are chosen by the search filter alone,
// and RequiresSelection is false.
CardEffectEntry Search(EffectType type, const CardSearchFilter& filter) {
    return {.type = type, .value = 1, .searchFilter = filter};
}

// Two filters work side by side here: AllyEmpty describes the cell, picked at random, and the
// search filter describes the card to be summoned.
CardEffectEntry Recruit(EffectType type, Tribe tribe) {
    auto effect = Make(type, 1, TargetingMode::Random, AllyEmpty);
    effect.searchFilter = CardSearchFilter::ByTribe(tribe);
    return effect;
}

} // namespace

CardEffectEntry Summon(int unitType) {
    // The unit type travels in `value`, and the mode makes RequiresSelection true.
    return Make(EffectType::Summon, unitType, TargetingMode::Select, AllyEmpty);
}

CardEffectEntry DamageSelect(int amount, PatternId pattern) {
    auto effect = Make(EffectType::Damage, amount, TargetingMode::Select, EnemyUnit);
    effect.pattern = pattern;
    return effect;
}

// A hitCount of 0 or 1 is described as a single hit, and 2 or more as several.
CardEffectEntry DamageRandom(int amount, int hitCount) {
    return Make(EffectType::Damage, amount, TargetingMode::Random, EnemyUnit, hitCount);
}

CardEffectEntry DamageAllEnemies(int amount) {
    return Make(EffectType::Damage, amount, TargetingMode::All, EnemyUnit);
}

CardEffectEntry DamageAll(int amount) {
    // AnyUnit takes in both sides, where DamageAllEnemies stops at enemy units.
    return Make(EffectType::Damage, amount, TargetingMode::All, AnyUnit);
}

CardEffectEntry HealSelect(int amount) {
    return Make(EffectType::Heal, amount, TargetingMode::Select, AllyUnit);
}

CardEffectEntry HealAllAllies(int amount) {
    return Make(EffectType::Heal, amount, TargetingMode::All, AllyUnit);
}

CardEffectEntry FullHealSelect() {
    // The amount stays 0 because the description of a full heal uses none.
    return Make(EffectType::FullHeal, 0, TargetingMode::Select, AllyUnit);
}

CardEffectEntry BuffSelect(UnitStats buff) {
    // Attack goes into `value` and hit points into value2, the layout that StatChange reads back:
    // a buff of 2 and 3 comes out as 2 and 3. Swapping the two arguments would swap the stats
    // without an error.
    return Make(EffectType::BuffBoth, buff.attack, TargetingMode::Select, AllyUnit, buff.hp);
}

CardEffectEntry BuffAllAllies(UnitStats buff) {
    return Make(EffectType::BuffBoth, buff.attack, TargetingMode::All, AllyUnit, buff.hp);
}

CardEffectEntry Draw(int count) {
    // No target is set, as drawing concerns cards and not units.
    return {.type = EffectType::Draw, .value = count};
}

CardEffectEntry Kill() {
    return Make(EffectType::Kill, 0, TargetingMode::Select, EnemyUnit);
}

CardEffectEntry GrantCharge() {
    // For a grant, `value` holds the keyword's number, so it must be a KeywordId and never an
    // amount.
    return Make(EffectType::GrantKeyword, CardEffectEntry::KeywordId::Charge, TargetingMode::Select,
                AllyUnit);
}

CardEffectEntry GrantTaunt() {
    return Make(EffectType::GrantKeyword, CardEffectEntry::KeywordId::Taunt, TargetingMode::Select, AllyUnit);
}

CardEffectEntry GrantStealth() {
    return Make(EffectType::GrantKeyword, CardEffectEntry::KeywordId::Stealth, TargetingMode::Select,
                AllyUnit);
}

// The Play functions give the same records as their plain counterparts, because OnPlay is already
// the default trigger.
CardEffectEntry PlayDamageSelect(int amount, PatternId pattern) {
    return DamageSelect(amount, pattern);
}

CardEffectEntry PlayDamageRandom(int amount) {
    // The 0 leaves the hit count unset, which reads as one hit. The Testament and turn-end
    // versions inherit this.
    return DamageRandom(amount, 0);
}

CardEffectEntry PlayDamageRandomWithBase(int amount) {
    // Differs from PlayDamageRandom in the filter alone, which lets the enemy base be hit too.
    return Make(EffectType::Damage, amount, TargetingMode::Random, EnemyUnitOrBase);
}

CardEffectEntry PlayDamageAllEnemies(int amount) {
    return DamageAllEnemies(amount);
}

CardEffectEntry PlayDraw(int count) {
    return Draw(count);
}

CardEffectEntry PlayBuffSelect(UnitStats buff) {
    return BuffSelect(buff);
}

CardEffectEntry PlayBuffAllAllies(UnitStats buff) {
    return BuffAllAllies(buff);
}

CardEffectEntry PlaySearchByTribe(Tribe tribe) {
    return SearchDeckByTribe(tribe);
}

CardEffectEntry PlaySearchByElement(Element element) {
    return SearchDeckByElement(element);
}

CardEffectEntry TestamentDamageAllEnemies(int amount) {
    return On(EffectTrigger::OnDeath, DamageAllEnemies(amount));
}

CardEffectEntry TestamentDamageRandom(int amount) {
    return On(EffectTrigger::OnDeath, PlayDamageRandom(amount));
}

CardEffectEntry TestamentDraw(int count) {
    return On(EffectTrigger::OnDeath, Draw(count));
}

CardEffectEntry TestamentSummon(int unitType) {
    // Self replaces the Select of Summon, so that this effect asks for no selection when the unit
    // dies.
    return On(EffectTrigger::OnDeath, Make(EffectType::Summon, unitType, TargetingMode::Self, AllyEmpty));
}

// With no unit type given, the unit comes from the discard pile: any tribe, into a random empty
// allied cell.
CardEffectEntry TestamentSummon() {
    return On(EffectTrigger::OnDeath, SummonFromDiscard());
}

CardEffectEntry TestamentSummonByTribe(Tribe tribe) {
    // Draws on the deck, unlike the overload without arguments above, which uses the discard pile.
    return On(EffectTrigger::OnDeath, SummonByTribe(tribe));
}

CardEffectEntry OnTurnEndDamageRandom(int amount) {
    return On(EffectTrigger::OnTurnEnd, PlayDamageRandom(amount));
}

CardEffectEntry OnTurnEndHealSelf(int amount) {
    // The Self mode decides the target wording here; AllyUnit doesn't show in the text.
    return On(EffectTrigger::OnTurnEnd, Make(EffectType::Heal, amount, TargetingMode::Self, AllyUnit));
}

CardEffectEntry OnTurnStartDraw(int count) {
    return On(EffectTrigger::OnTurnStart, Draw(count));
}

// The tribe filter also demands summon cards, so a spell is never found by this search or by its
// shorthands below.
CardEffectEntry SearchDeckByTribe(Tribe tribe) {
    return Search(EffectType::SearchDeck, CardSearchFilter::ByTribe(tribe));
}

CardEffectEntry SearchDeckHuman() {
    return SearchDeckByTribe(Tribe::Human);
}

CardEffectEntry SearchDeckMachine() {
    return SearchDeckByTribe(Tribe::Machine);
}

CardEffectEntry SearchDeckBeast() {
    return SearchDeckByTribe(Tribe::Beast);
}

CardEffectEntry SearchDeckDragon() {
    return SearchDeckByTribe(Tribe::Dragon);
}

CardEffectEntry SearchDeckUndead() {
    return SearchDeckByTribe(Tribe::Undead);
}

CardEffectEntry SearchDeckElemental() {
    return SearchDeckByTribe(Tribe::Elemental);
}

CardEffectEntry SearchDeckDemon() {
    return SearchDeckByTribe(Tribe::Demon);
}

// Unlike the tribe search, this one admits spells as well as units, since ByElement leaves
// onlySummonCards off.
CardEffectEntry SearchDeckByElement(Element element) {
    return Search(EffectType::SearchDeck, CardSearchFilter::ByElement(element));
}

CardEffectEntry SearchDeckLight() {
    return SearchDeckByElement(Element::Light);
}

CardEffectEntry SearchDeckDark() {
    return SearchDeckByElement(Element::Dark);
}

CardEffectEntry SearchDeckWater() {
    return SearchDeckByElement(Element::Water);
}

CardEffectEntry SearchDeckFire() {
    return SearchDeckByElement(Element::Fire);
}

CardEffectEntry SearchDeckNature() {
    return SearchDeckByElement(Element::Nature);
}

CardEffectEntry SearchDiscardAnyUnit() {
    // Tribe::None lifts the tribe limit but keeps the demand for a summon card.
    return SearchDiscardByTribe(Tribe::None);
}

CardEffectEntry SearchDiscardByTribe(Tribe tribe) {
    return Search(EffectType::SearchDiscard, CardSearchFilter::ByTribe(tribe));
}

// Any element and any cost qualify; the tribe and being a unit are the only limits.
CardEffectEntry SummonByTribe(Tribe tribe) {
    return Recruit(EffectType::SummonFromDeck, tribe);
}

CardEffectEntry SummonByCost(int maxCost) {
    auto effect = SummonByTribe(Tribe::None);
    // The lower bound stays open and the upper one is inclusive, so 3 admits costs from 0 to 3. A
    // negative maxCost would lift the limit altogether.
    effect.searchFilter.maxCost = maxCost;
    return effect;
}

CardEffectEntry SummonFromDiscard() {
    return SummonFromDiscardByTribe(Tribe::None);
}

CardEffectEntry SummonFromDiscardByTribe(Tribe tribe) {
    // Same record as SummonByTribe except for the type, which names the discard pile as the
    // source.
    return Recruit(EffectType::SummonFromDiscard, tribe);
}

} // namespace tessivar::EffectPresets
