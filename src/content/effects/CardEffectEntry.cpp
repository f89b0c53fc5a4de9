/*
 * Turns an effect record into the text a player reads, and extracts the stat change of a buff or
 * debuff. GetDescription wraps the base sentence with pattern, condition and trigger; the base
 * sentence in turn takes its target words from GetTargetText or its token words from
 * GetTokenDescription. The enum switches at the top yield pieces of text keys, and Loc turns the
 * finished keys into text. Nothing here changes the record.
 */
#include "content/effects/CardEffectEntry.h"

#include "content/cards/UnitContent.h"
#include "content/effects/PatternResolver.h"
#include "content/text/Loc.h"

namespace tessivar {

namespace {

// The text of something done to a number of cards. A language words a single card with "<key>.one".
std::string CountedText(const std::string& key, int count) {
    // For a count of 1, "effect.draw" becomes "effect.draw.one" if the language has that key;
    // otherwise the general text is formatted with the number 1. The singular text receives no
    // number, so it must contain its own wording for one.
    const auto singular = key + ".one";
    return count == 1 && Loc::Has(singular) ? Loc::Get(singular) : Loc::Format(key, count);
}

// Maps the number in a grant's `value` to its text key. A number without a case here gets the
// general keyword sentence, so a new KeywordId needs its own case to be named.
std::string_view GrantKey(int keyword) {
    switch (keyword) {
    case CardEffectEntry::KeywordId::Charge: return "effect.grant_rush";
    case CardEffectEntry::KeywordId::Taunt: return "effect.grant_taunt";
    case CardEffectEntry::KeywordId::Stealth: return "effect.grant_stealth";
    case CardEffectEntry::KeywordId::Overflow: return "effect.grant_overflow";
    default: return "effect.grant_keyword";
    }
}

// The suffix completes an "effect.trigger." key. The switch has no default, which lets a compiler
// warn when a new trigger is left out.
std::string_view TriggerSuffix(EffectTrigger trigger) {
    using enum EffectTrigger;
    switch (trigger) {
    case OnPlay: return "on_play";
    case OnSummoned: return "on_summoned";
    case OnDeath: return "on_death";
    case OnAttack: return "on_attack";
    case OnDamaged: return "on_damaged";
    case OnHealed: return "on_healed";
    case OnKill: return "on_kill";
    case OnTurnStart: return "on_turn_start";
    case OnTurnEnd: return "on_turn_end";
    case OnEnemyTurnStart: return "on_enemy_turn_start";
    case OnEnemyTurnEnd: return "on_enemy_turn_end";
    case OnAllyDeath: return "on_ally_death";
    case OnEnemyDeath: return "on_enemy_death";
    case OnAllyPlayed: return "on_ally_played";
    case OnEnemyPlayed: return "on_enemy_played";
    case OnCardDraw: return "on_card_draw";
    case OnSpellCast: return "on_spell_cast";
    }
    // Reached only by a value that is none of the cases; GetTriggerText then gives no text.
    return {};
}

// Modes without a case, None among them, share the "fallback" wording. Self doesn't get here,
// because GetTargetText answers it first.
std::string_view ModeSuffix(TargetingMode mode) {
    switch (mode) {
    case TargetingMode::Select: return "select";
    case TargetingMode::Random: return "random";
    case TargetingMode::All: return "all";
    default: return "fallback";
    }
}

// An empty suffix means that the filter has no target wording. That covers None and also the two
// base filters, AllyBase and EnemyBase, whose sides are worded by the base effects themselves.
std::string_view FilterSuffix(TargetFilter filter) {
    using enum TargetFilter;
    switch (filter) {
    case AllyUnit: return "ally_unit";
    case EnemyUnit: return "enemy_unit";
    case AnyUnit: return "any_unit";
    case EnemyUnitOrBase: return "enemy_or_base";
    case AllyEmpty: return "ally_empty";
    case EnemyEmpty: return "enemy_empty";
    case AllyCell: return "ally_cell";
    case EnemyCell: return "enemy_cell";
    case AnyCell: return "any_cell";
    default: return {};
    }
}

} // namespace

std::string CardEffectEntry::GetDescription() const {
    // The order of these steps sets the order of the words, since condition and trigger are each
    // put in front. With all parts present the result reads: trigger, space, condition, colon,
    // base text, pattern in brackets. Adding the trigger before the condition would put the
    // condition first.
    auto text = GetBaseDescription();
    if (pattern != PatternId::Single) text += " [" + PatternResolver::GetPatternDisplayName(pattern) + "]";
    if (IsConditional()) text = GetConditionText() + ": " + text;
    if (IsTriggered()) text = GetTriggerText() + " " + text;
    return text;
}

std::string CardEffectEntry::GetBaseDescription() const {
    using enum EffectType;
    // Worked out once for all the cases, though several, such as Draw and GainEnergy, don't use
    // it. It may be empty, and the sentence is then formatted with an empty target.
    const auto target = GetTargetText();
    switch (type) {
    case Summon: return Loc::Get("effect.summon");
    case Damage:
        // Both 0 and 1 in value2 mean a single hit, so a preset that leaves it at 0 reads as
        // ordinary damage. From 2 on the sentence also names the number of hits.
        return value2 < 2 ? Loc::Format("effect.damage", target, value)
                          : Loc::Format("effect.damage_multi", target, value, value2);
    case Heal: return Loc::Format("effect.heal", target, value);
    case Draw: return CountedText("effect.draw", value);
    case BuffAtk: return Loc::Format("effect.buff_atk", target, value);
    case BuffHp: return Loc::Format("effect.buff_hp", target, value);
    case BuffBoth: return Loc::Format("effect.buff_both", target, value, value2);
    case DebuffAtk: return Loc::Format("effect.debuff_atk", target, value);
    case DebuffHp: return Loc::Format("effect.debuff_hp", target, value);
    case DebuffBoth: return Loc::Format("effect.debuff_both", target, value, value2);
    case Kill: return Loc::Format("effect.kill", target);
    case Silence: return Loc::Format("effect.silence", target);
    case Transform: return Loc::Format("effect.transform", target);
    case Bounce: return Loc::Format("effect.bounce", target);
    case GainEnergy: return Loc::Format("effect.gain_energy", value);
    case DiscardRandom: return CountedText("effect.discard_random", value);
    case DiscardRandomFromDeck: return CountedText("effect.discard_from_deck", value);
    case DiscardRandomFromHand: return CountedText("effect.discard_from_hand", value);
    case DamageBase:
        // Only AllyBase selects the allied wording; every other filter, None included, reads as
        // damage to the enemy base.
        return Loc::Format(targetFilter == TargetFilter::AllyBase ? "effect.damage_base_ally"
                                                                  : "effect.damage_base_enemy",
                           value);
    case HealBase:
        // The default is the reverse of DamageBase: anything but EnemyBase reads as healing the
        // allied base.
        return Loc::Format(targetFilter == TargetFilter::EnemyBase ? "effect.heal_base_enemy"
                                                                   : "effect.heal_base_ally",
                           value);
    case FullHeal: return Loc::Format("effect.full_heal", target);
    case SummonCopy: return Loc::Format("effect.summon_copy", target);
    // From here to SummonFromDiscard, the searching and filtered summoning effects name their
    // cards through the filter's own description instead of a target.
    case SummonRandom: return Loc::Format("effect.summon_random", searchFilter.GetDescription());
    case SummonToken: return GetTokenDescription();
    case SearchDeck: return Loc::Format("effect.search_deck", searchFilter.GetDescription());
    case SearchDiscard: return Loc::Format("effect.search_discard", searchFilter.GetDescription());
    case SummonFromDeck: return Loc::Format("effect.summon_from_deck", searchFilter.GetDescription());
    case SummonFromDiscard: return Loc::Format("effect.summon_from_discard", searchFilter.GetDescription());
    case AddTopCard: return Loc::Get("effect.add_top_card");
    case ShuffleIntoDeck: return Loc::Get("effect.shuffle_into_deck");
    // Here `value` is a KeywordId, not an amount, so it picks the sentence and isn't shown.
    case GrantKeyword: return Loc::Format(GrantKey(value), target);
    case None: break;
    }
    return {};
}

std::string CardEffectEntry::GetConditionText() const {
    using enum EffectCondition;
    // The conditions on the previous effect and on an empty hand need no number; the others put
    // conditionValue into their text unchanged. Always gives an empty text, and GetDescription
    // avoids a stray colon by testing IsConditional first.
    switch (condition) {
    case IfPreviousKilled: return Loc::Get("condition.if_killed");
    case IfPreviousDamaged: return Loc::Get("condition.if_damaged");
    case IfPreviousHealed: return Loc::Get("condition.if_healed");
    case IfAllyCountLess: return Loc::Format("condition.if_ally_less", conditionValue);
    case IfAllyCountMore: return Loc::Format("condition.if_ally_more", conditionValue);
    case IfEnemyCountLess: return Loc::Format("condition.if_enemy_less", conditionValue);
    case IfEnemyCountMore: return Loc::Format("condition.if_enemy_more", conditionValue);
    case IfHandCountLess: return Loc::Format("condition.if_hand_less", conditionValue);
    case IfHandCountMore: return Loc::Format("condition.if_hand_more", conditionValue);
    case IfHandEmpty: return Loc::Get("condition.if_hand_empty");
    case IfBaseHpLess: return Loc::Format("condition.if_base_hp_less", conditionValue);
    case IfBaseHpMore: return Loc::Format("condition.if_base_hp_more", conditionValue);
    case IfRandomChance: return Loc::Format("condition.if_random_chance", conditionValue);
    case TargetHpBelow: return Loc::Format("condition.target_hp_below", conditionValue);
    case TargetAtkBelow: return Loc::Format("condition.target_atk_below", conditionValue);
    case Always: break;
    }
    return {};
}

std::string CardEffectEntry::GetTriggerText() const {
    // OnPlay has a suffix as well, but GetDescription leaves it out because an effect on play
    // doesn't count as triggered.
    const auto suffix = TriggerSuffix(trigger);
    return suffix.empty() ? std::string() : Loc::Get(Format("effect.trigger.{0}", suffix));
}

std::string CardEffectEntry::GetTargetText() const {
    // Self comes before the filter is looked at, so an effect on its own unit reads the same
    // whatever filter it carries.
    if (targetingMode == TargetingMode::Self) return Loc::Get("target.self");
    const auto filter = FilterSuffix(targetFilter);
    // Mode and filter combine into one key: Select with EnemyUnit gives
    // "target.select.enemy_unit", and None with the same filter gives
    // "target.fallback.enemy_unit". Each pair that content uses needs its text.
    return filter.empty() ? std::string()
                          : Loc::Get(Format("target.{0}.{1}", ModeSuffix(targetingMode), filter));
}

std::string CardEffectEntry::GetTokenDescription() const {
    // The lookup can answer null for an unknown unit type; the text then falls back to a general
    // token name without stats.
    const auto* unit = UnitContent::TryGetDef(value);
    const auto name = unit ? unit->LocalizedName() : Loc::Get("effect.token_name_default");
    // The leading space belongs to the stats, for example " 2/3", so that a sentence without stats
    // has no gap after the name.
    const auto stats = unit ? Format(" {0}/{1}", unit->atk, unit->maxHp) : std::string();
    // As with damage, 0 and 1 both mean one token, and the count is shown from 2 on.
    return value2 < 2 ? Loc::Format("effect.summon_token", name, stats)
                      : Loc::Format("effect.summon_token_multi", name, stats, value2);
}

UnitStats CardEffectEntry::StatChange() const {
    using enum EffectType;
    // The amount in `value` goes to attack or to hit points depending on the type. BuffBoth with
    // value 2 and value2 3 gives attack 2 and hit points 3, and DebuffBoth with the same numbers
    // gives the same result, so the caller must look at the type for the direction. Other types
    // return a default UnitStats.
    switch (type) {
    case BuffAtk:
    case DebuffAtk: return {.attack = value};
    case BuffHp:
    case DebuffHp: return {.hp = value};
    case BuffBoth:
    case DebuffBoth: return {.attack = value, .hp = value2};
    default: return {};
    }
}

} // namespace tessivar
