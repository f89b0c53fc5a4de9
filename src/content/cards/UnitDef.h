#pragma once

#include "content/cards/CardTraits.h"
#include "content/effects/EffectList.h"

#include <string>
#include <vector>

namespace tessivar {

enum class UnitSoundType { Summon = 0, Attack = 1, Hit = 2, Death = 3 };

// Unit types with a name in code. Any other unit type is just a number that the unit database defines.
struct UnitId {
    static constexpr int None = 0;
    static constexpr int Swordsman = 1;
    static constexpr int Tank = 2;
    static constexpr int Archer = 3;
    static constexpr int Knight = 4;
    static constexpr int Priest = 5;
    static constexpr int Mage = 6;
    static constexpr int Assassin = 7;
    static constexpr int Paladin = 8;
    static constexpr int Dragon = 9;
    static constexpr int Giant = 10;
    static constexpr int Skeleton = 200;
    static constexpr int Spirit = 201;
};

// A kind of unit, as the rules and the views see it. Pictures, clips and sounds are asset paths.
struct UnitDef {
    static constexpr float DefaultSpriteCellSize = 100.f;

    int unitType = 0;
    std::string name{}; // Korean
    std::string nameEN{};
    std::string description{};
    int cost = 0;
    int maxHp = 0;
    int atk = 0;
    PatternId attackPattern = PatternId::Single;
    int attackRange = 0; // carried; no rule reads it
    Tribe tribe = Tribe::None;
    Element element = Element::None;
    std::string sprite{};
    float spriteCellSize = 0.f;
    std::string animatorOverride{};
    bool hasCharge = false;
    bool hasTaunt = false;
    bool hasStealth = false;
    bool hasOverflow = false;
    std::string summonSound{};
    std::string attackSound{};
    std::string hitSound{};
    std::string deathSound{};
    std::string abilityFXClip{};
    std::vector<CardEffectEntry> effects{};

    bool IsValid() const { return unitType > 0; }
    bool HasTribe() const { return tribe != Tribe::None; }
    bool HasElement() const { return element != Element::None; }

    TriggeredEffects GetEffectsByTrigger(EffectTrigger trigger) const { return {effects, {trigger}}; }
    TriggeredEffects GetPlayEffects() const { return GetEffectsByTrigger(EffectTrigger::OnPlay); }
    TriggeredEffects GetTestamentEffects() const { return GetEffectsByTrigger(EffectTrigger::OnDeath); }
    bool HasTrigger(EffectTrigger trigger) const { return !GetEffectsByTrigger(trigger).empty(); }
    bool HasPlay() const { return HasTrigger(EffectTrigger::OnPlay); }
    bool HasTestament() const { return HasTrigger(EffectTrigger::OnDeath); }
    bool HasTurnEndEffect() const { return HasTrigger(EffectTrigger::OnTurnEnd); }

    // Texts in the current language.
    const std::string& LocalizedName() const;
    std::string GetTribeName() const;
    std::string GetElementName() const;
    std::string GetClassificationText() const; // "Demon / Fire"
    std::string GetAbilitiesText() const;      // the keywords and the attack pattern
    std::string GetEffectsText() const;        // one line for each effect
};

} // namespace tessivar
