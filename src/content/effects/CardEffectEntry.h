#pragma once

#include "content/cards/UnitStats.h"
#include "content/effects/CardSearchFilter.h"
#include "content/effects/EffectTypes.h"

#include <string>

namespace tessivar {

// One thing a card or a unit does: plain data, cheap to copy. EffectPresets.h has ready-made records.
struct CardEffectEntry {
    // The `value` of a GrantKeyword effect. Players know Charge as "Rush".
    struct KeywordId {
        static constexpr int Charge = 1;
        static constexpr int Taunt = 2;
        static constexpr int Stealth = 3;
        static constexpr int Overflow = 4;
    };

    EffectType type = EffectType::None;
    int value = 0;  // the amount; the unit type of a summon or a transformation; the keyword of a grant
    int value2 = 0; // the hit points of BuffBoth and DebuffBoth; the number of random hits or of tokens
    TargetingMode targetingMode = TargetingMode::None;
    TargetFilter targetFilter = TargetFilter::None;
    PatternId pattern = PatternId::Single;
    EffectTrigger trigger = EffectTrigger::OnPlay;
    EffectCondition condition = EffectCondition::Always;
    int conditionValue = 0;
    CardSearchFilter searchFilter{};
    SummonAdjacent summonAdjacent = SummonAdjacent::None;

    bool IsValid() const { return type != EffectType::None; }
    bool RequiresSelection() const { return targetingMode == TargetingMode::Select; }
    bool IsTriggered() const { return trigger != EffectTrigger::OnPlay; }
    bool IsConditional() const { return condition != EffectCondition::Always; }
    bool IsTargetCondition() const {
        return condition == EffectCondition::TargetHpBelow || condition == EffectCondition::TargetAtkBelow;
    }
    bool IsSummon() const { return type == EffectType::Summon; }
    bool IsPlay() const { return trigger == EffectTrigger::OnPlay && !IsSummon(); }
    bool IsTestament() const { return trigger == EffectTrigger::OnDeath; }
    bool IsSearchEffect() const {
        return type >= EffectType::SearchDeck && type <= EffectType::SummonFromDiscard;
    }
    // What a buff or a debuff changes, by the amounts as written: a one-stat effect has its amount in
    // `value`, and only a two-stat one has hit points in `value2`. A debuff's amounts are taken off.
    UnitStats StatChange() const;

    // The whole text in the current language: trigger, condition, what it does, pattern.
    std::string GetDescription() const;
    std::string GetBaseDescription() const;
    std::string GetConditionText() const;
    std::string GetTriggerText() const;
    std::string GetTargetText() const;
    std::string GetTokenDescription() const;

    bool operator==(const CardEffectEntry&) const = default;
};

} // namespace tessivar
