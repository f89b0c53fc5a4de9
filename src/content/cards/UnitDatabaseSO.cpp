/*
 * Turns authored units into definitions and files them in a table whose index is the unit type, so
 * that a lookup is one bounds check. The constructor takes the authored list and builds at once.
 * Build empties the table and hands what ToDef makes of a unit to UpdateDef, which can also
 * replace a single definition later.
 */
#include "content/cards/UnitDatabaseSO.h"

#include "content/data/DatabaseFiles.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace tessivar {

UnitDef UnitDefSO::ToDef() const {
    // A unit of type 7 without a display name is called "7", and nameEN falls back to this same
    // result.
    const auto name = displayName.empty() ? std::to_string(unitType) : displayName;
    return {
        .unitType = unitType,
        .name = name,
        .nameEN = displayNameEN.empty() ? name : displayNameEN,
        .description = description,
        .cost = std::max(cost, 0),
        .maxHp = std::max(maxHp, 1),
        .atk = std::max(atk, 0),
        .attackPattern = attackPattern,
        .attackRange = attackRange,
        .tribe = tribe,
        .element = element,
        .sprite = sprite,
        .spriteCellSize = spriteCellSize,
        .animatorOverride = animatorOverride,
        .hasCharge = hasCharge,
        .hasTaunt = hasTaunt,
        .hasStealth = hasStealth,
        .hasOverflow = hasOverflow,
        .summonSound = summonSound,
        .attackSound = attackSound,
        .hitSound = hitSound,
        .deathSound = deathSound,
        .abilityFXClip = IsLiveClip(abilityFXClip) ? abilityFXClip : std::string(),
        .effects = effects,
    };
}

UnitDatabaseSO::UnitDatabaseSO(std::vector<UnitDefSO> authored) : units(std::move(authored)) {
    Build();
}

void UnitDatabaseSO::Build() {
    byType.clear();
    for (const auto& unit : units) {
        if (unit.unitType > MaxUnitType)
            Log::Error("[UnitDB] unitType={0} exceeds ushort range (0-65535) for '{1}'!", unit.unitType,
                       unit.displayName);
        else
            UpdateDef(unit.unitType, unit.ToDef());
    }
}

void UnitDatabaseSO::UpdateDef(int unitType, UnitDef def) {
    // Zero and negative types are dropped here without a message; Build reports the ones that are
    // too large.
    if (unitType <= 0 || unitType > MaxUnitType) return;

    const auto index = static_cast<std::size_t>(unitType);
    if (index >= byType.size()) byType.resize(index + 1);
    // A filled slot keeps its object and gets new contents, so a pointer from TryGet survives
    // UpdateDef, even when the table grows. It does not survive Build, which destroys the
    // definitions.
    if (!byType[index]) byType[index] = std::make_unique<UnitDef>();
    *byType[index] = std::move(def);
}

} // namespace tessivar
