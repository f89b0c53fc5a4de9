#pragma once

#include "content/cards/UnitDef.h"

#include <memory>
#include <string>
#include <vector>

namespace tessivar {

// A unit as it is authored.
struct UnitDefSO {
    int unitType = 1;
    std::string displayName{}; // Korean
    std::string displayNameEN{};
    std::string sprite{};
    std::string description{};
    float spriteCellSize = UnitDef::DefaultSpriteCellSize;
    std::string animatorOverride{};
    int cost = 1;
    int maxHp = 1;
    int atk = 0;
    Tribe tribe = Tribe::None;
    Element element = Element::None;
    PatternId attackPattern = PatternId::Single;
    int attackRange = 0; // carried; no rule reads it
    bool hasCharge = false;
    bool hasTaunt = false;
    bool hasStealth = false;
    bool hasOverflow = false;
    std::vector<CardEffectEntry> effects{};
    std::string summonSound{};
    std::string attackSound{};
    std::string hitSound{};
    std::string deathSound{};
    std::string abilityFXClip{};

    // Fills in missing names and raises the numbers to their minimums.
    UnitDef ToDef() const;
};

// The authored units, and the definitions built from them by unit type.
class UnitDatabaseSO {
public:
    static constexpr int MaxUnitType = 65535;

    UnitDatabaseSO() = default;
    explicit UnitDatabaseSO(std::vector<UnitDefSO> authored);

    const std::vector<UnitDefSO>& Units() const { return units; }
    // The entries of the authored list, empty ones included.
    int AuthoredCount() const { return static_cast<int>(units.size()) + emptyEntries; }

    int emptyEntries = 0;

    // Makes the definitions anew from the authored list; of two with one unit type the later wins.
    void Build();

    const UnitDef* TryGet(int unitType) const {
        const auto index = static_cast<std::size_t>(unitType);
        return index < byType.size() ? byType[index].get() : nullptr;
    }

    // Replaces a definition in place, or adds one.
    void UpdateDef(int unitType, UnitDef def);

private:
    std::vector<UnitDefSO> units;
    std::vector<std::unique_ptr<UnitDef>> byType;
};

} // namespace tessivar
