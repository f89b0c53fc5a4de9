#pragma once

#include "content/cards/UnitDef.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// One unit of the table's JSON text. A key the text leaves out keeps the default given here.
struct UnitJsonEntry {
    int unitType = 0;
    std::optional<std::string> name{};
    std::optional<std::string> description{};
    int cost = 0;
    int maxHp = 0;
    int atk = 0;
    std::string attackPattern = "Single";
    std::vector<std::string> abilities{}; // "charge", "taunt", "stealth", "overflow" in any letter case

    // A pattern's name in any letter case; Single for anything else.
    static PatternId ParsePattern(std::string_view name);
    // Stats are raised to what a unit can have; an unnamed unit is called "Unit_" and its type.
    UnitDef ToUnitDef() const;
};

// The table's JSON text: one object with the list of units.
struct UnitJsonData {
    std::vector<UnitJsonEntry> units{};
};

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

    // The unit types whose cost is above 0. The table is read when the sequence is first walked, not when
    // it is made.
    class SummonableUnitTypes {
    public:
        using const_iterator = std::vector<int>::const_iterator;
        using value_type = int;

        const_iterator begin() const { return Types().begin(); }
        const_iterator end() const { return Types().end(); }

    private:
        const std::vector<int>& Types() const;

        mutable std::optional<std::vector<int>> types;
    };

    static std::vector<int> GetAllUnitTypes();
    static SummonableUnitTypes GetSummonableUnitTypes() { return {}; }
    static int Count();
    // Only a guess: true when there are more units than the built-in ones.
    static bool IsUsingJson();
};

} // namespace tessivar
