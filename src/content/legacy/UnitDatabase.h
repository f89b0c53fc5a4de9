#pragma once

#include "content/cards/UnitDef.h"

#include <string>
#include <vector>

namespace tessivar {

// The older, self-contained unit table, read from the asset Data/UnitDatabase at the first lookup; three
// built-in units stand in when that is missing or unusable. The game itself plays by UnitContent.
struct UnitDatabase {
    static void EnsureLoaded();
    static void ForceReload();
    // Forgets the table; the next lookup loads it again.
    static void ResetStatics();

    // Null for an unknown unit type.
    static const UnitDef* TryGet(int unitType);
    // An empty record for an unknown unit type.
    static UnitDef Get(int unitType);
    static bool Has(int unitType) { return TryGet(unitType) != nullptr; }

    // An unknown unit type has 1 hit point and no attack, and costs 999.
    static int GetMaxHp(int unitType);
    static int GetAtk(int unitType);
    static int GetCost(int unitType);
    static std::string GetName(int unitType);
    static PatternId GetAttackPattern(int unitType);
    static bool IsSummonable(int unitType);

    static std::vector<int> GetAllUnitTypes();
    static std::vector<int> GetSummonableUnitTypes();
    static int Count();
    // Only a guess: true when there are more units than the built-in ones.
    static bool IsUsingJson();
};

} // namespace tessivar
