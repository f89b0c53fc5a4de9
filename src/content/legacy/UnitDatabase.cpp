/*
 * Keeps a table of unit definitions by unit type and answers lookups on it. The table lives in the
 * current Services state and is filled by the first call that goes through Table(); after
 * ResetStatics the next such call fills it again. Loading runs from the asset text through
 * ReadJson, ToUnitDef and AddUnit, with the built-in units as the answer when there is no text, no
 * list or a JSON error. The single-value getters go through Lookup, which gives each its own
 * fallback for an unknown type.
 */
#include "content/legacy/UnitDatabase.h"

#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace tessivar {
namespace {

constexpr std::string_view AssetPath = "Data/UnitDatabase.json";
constexpr int UnknownCost = 999;

using UnitTable = std::map<int, UnitDef>;

// An empty optional means "not loaded yet". A table without rows still counts as loaded and is not
// read again.
struct LegacyState {
    std::optional<UnitTable> table;
};

// ToUnitDef sets flags from these rows and LogUnits prints them, so a new row here is both read
// and logged.
constexpr std::pair<std::string_view, bool UnitDef::*> Keywords[] = {
    {"Charge", &UnitDef::hasCharge},
    {"Taunt", &UnitDef::hasTaunt},
    {"Stealth", &UnitDef::hasStealth},
    {"Overflow", &UnitDef::hasOverflow},
};

UnitTable BuiltInUnits() {
    return {
        {1, {.unitType = 1, .name = "Swordsman", .cost = 1, .maxHp = 3, .atk = 1}},
        {2, {.unitType = 2, .name = "Tank", .cost = 2, .maxHp = 5, .atk = 1, .hasTaunt = true}},
        {3, {.unitType = 3, .name = "Archer", .cost = 2, .maxHp = 2, .atk = 2}},
    };
}

std::string DefaultName(int unitType) {
    return Format("Unit_{0}", unitType);
}

// A null value counts as absent.
bool HasField(const nlohmann::json& object, const char* key) {
    // The order matters: operator[] on a const JSON object requires that the key exists.
    return object.contains(key) && !object[key].is_null();
}

template <typename Value>
Value FieldOr(const nlohmann::json& object, const char* key, Value fallback) {
    return HasField(object, key) ? object[key].get<Value>() : fallback;
}

// Keeps a missing text apart from an empty one: a row without "name" later gets a default name,
// while a row with "name": "" keeps the empty one.
std::optional<std::string> TextField(const nlohmann::json& object, const char* key) {
    return HasField(object, key) ? std::optional(object[key].get<std::string>()) : std::nullopt;
}

// Throws on a value of the wrong kind.
UnitJsonData ReadJson(const std::string& text) {
    // Taking the fallbacks from a default entry leaves the struct's own initializers as the one
    // place where defaults are set.
    const UnitJsonEntry defaults;
    UnitJsonData data;
    // A root without "units" gives an empty list, not an exception. FieldOr returns the array by
    // value, so the loop does not depend on the parsed document, which is a temporary. An element
    // that is no object, such as a bare 5, reads as all defaults and is later skipped for its
    // unitType of 0.
    for (const auto& unit : FieldOr<nlohmann::json::array_t>(nlohmann::json::parse(text), "units", {})) {
        data.units.push_back({
            .unitType = FieldOr(unit, "unitType", defaults.unitType),
            .name = TextField(unit, "name"),
            .description = TextField(unit, "description"),
            .cost = FieldOr(unit, "cost", defaults.cost),
            .maxHp = FieldOr(unit, "maxHp", defaults.maxHp),
            .atk = FieldOr(unit, "atk", defaults.atk),
            .attackPattern = FieldOr(unit, "attackPattern", defaults.attackPattern),
            .abilities = FieldOr(unit, "abilities", defaults.abilities),
        });
    }
    return data;
}

// Types start at 1, so a row that names no unitType arrives as 0 and is dropped. emplace leaves an
// existing row untouched, which is what makes the first of two duplicates win.
void AddUnit(UnitTable& table, const UnitDef& unit) {
    if (unit.unitType < 1)
        Log::Warning("[UnitDatabase] Invalid unitType: {0}, skipping", unit.unitType);
    else if (!table.emplace(unit.unitType, unit).second)
        Log::Warning("[UnitDatabase] Duplicate unitType: {0}, keeping first", unit.unitType);
}

void LogUnits(const UnitTable& table) {
    Log::Info("[UnitDatabase] Loaded {0} units from JSON", table.size());
    for (const auto& [unitType, unit] : table) {
        std::vector<std::string> keywords;
        for (const auto& [name, flag] : Keywords)
            if (unit.*flag) keywords.emplace_back(name);
        // A unit of type 2 named Tank with attack 1, 5 hit points, cost 2 and taunt prints as "[2]
        // Tank: 1/5 Cost=2 [Taunt]"; without keywords the brackets are left out.
        Log::Info("[UnitDatabase] [{0}] {1}: {2}/{3} Cost={4}{5}", unitType, unit.name, unit.atk, unit.maxHp,
                  unit.cost, keywords.empty() ? "" : " [" + Join(keywords, ",") + "]");
    }
}

UnitTable Parse(const std::string& text) {
    UnitTable table;
    try {
        // The whole text is converted before the first row enters the table, so one value of the
        // wrong kind, even in the last row, rejects the entire list.
        const auto data = ReadJson(text);
        if (data.units.empty()) {
            Log::Error("[UnitDatabase] JSON is empty or invalid");
            return BuiltInUnits();
        }
        for (const auto& entry : data.units)
            AddUnit(table, entry.ToUnitDef());
        LogUnits(table);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("[UnitDatabase] JSON parse error: {0}", error.what());
        auto salvaged = BuiltInUnits();
        salvaged.merge(table);
        return salvaged;
    }
    return table;
}

UnitTable Load() {
    if (const auto text = Assets::Current().Read(AssetPath)) return Parse(*text);
    Log::Warning("[UnitDatabase] JSON not found at {0}", AssetPath);
    Log::Info("[UnitDatabase] Using hardcoded fallback data");
    return BuiltInUnits();
}

// The reference, and pointers into the table, hold only until ResetStatics or ForceReload. Load
// must not call back into Table(), since the optional is still empty while it runs.
const UnitTable& Table() {
    auto& table = Services::Current().State<LegacyState>().table;
    if (!table) table = Load();
    return *table;
}

// Value is deduced from both the field and the fallback, so the two must have exactly the same
// type. The result is a copy and outlives a reload.
template <typename Value>
Value Lookup(int unitType, Value UnitDef::*field, Value fallback) {
    const auto* unit = UnitDatabase::TryGet(unitType);
    return unit ? unit->*field : fallback;
}

} // namespace

PatternId UnitJsonEntry::ParsePattern(std::string_view name) {
    return ParseEnum<PatternId>(name, true).value_or(PatternId::Single);
}

// A row with only unitType 7 becomes "Unit_7" with 1 hit point, no attack and cost 0, which also
// makes it not summonable. Negative cost or attack becomes 0.
UnitDef UnitJsonEntry::ToUnitDef() const {
    UnitDef unit{.unitType = unitType,
                 .name = name.value_or(DefaultName(unitType)),
                 .description = description.value_or(""),
                 .cost = std::max(cost, 0),
                 .maxHp = std::max(maxHp, 1),
                 .atk = std::max(atk, 0),
                 .attackPattern = ParsePattern(attackPattern),
                 .spriteCellSize = UnitDef::DefaultSpriteCellSize};
    // Words that match no keyword are ignored without a log line, and a repeated word just sets
    // the same flag again.
    for (const auto& ability : abilities)
        for (const auto& [keyword, flag] : Keywords)
            if (EqualsIgnoringCase(ability, keyword)) unit.*flag = true;
    return unit;
}

// begin() and end() both come through here, so the list has to be cached for the two iterators to
// belong to one vector. The cache is per object: a sequence already walked does not notice a later
// reload.
const std::vector<int>& UnitDatabase::SummonableUnitTypes::Types() const {
    if (!types) {
        types = GetAllUnitTypes();
        std::erase_if(*types, [](int unitType) { return !IsSummonable(unitType); });
    }
    return *types;
}

void UnitDatabase::EnsureLoaded() {
    Table();
}

void UnitDatabase::ForceReload() {
    // Table() loads only when the state is empty, so without the reset the old rows would stay.
    ResetStatics();
    EnsureLoaded();
}

void UnitDatabase::ResetStatics() {
    Services::Current().State<LegacyState>().table.reset();
}

const UnitDef* UnitDatabase::TryGet(int unitType) {
    const auto found = Table().find(unitType);
    return found == Table().end() ? nullptr : &found->second;
}

// Returns a copy, which may be kept across a reload, unlike the pointer from TryGet.
UnitDef UnitDatabase::Get(int unitType) {
    const auto* unit = TryGet(unitType);
    return unit ? *unit : UnitDef{};
}

int UnitDatabase::GetMaxHp(int unitType) {
    return Lookup(unitType, &UnitDef::maxHp, 1);
}

int UnitDatabase::GetAtk(int unitType) {
    return Lookup(unitType, &UnitDef::atk, 0);
}

int UnitDatabase::GetCost(int unitType) {
    return Lookup(unitType, &UnitDef::cost, UnknownCost);
}

std::string UnitDatabase::GetName(int unitType) {
    return Lookup(unitType, &UnitDef::name, DefaultName(unitType));
}

PatternId UnitDatabase::GetAttackPattern(int unitType) {
    return Lookup(unitType, &UnitDef::attackPattern, PatternId::Single);
}

// The fallback here is 0, not UnknownCost: an unknown type reports a cost of 999 through GetCost
// but is still not summonable.
bool UnitDatabase::IsSummonable(int unitType) {
    return Lookup(unitType, &UnitDef::cost, 0) > 0;
}

// The types come out in ascending order, as the map is sorted by them.
std::vector<int> UnitDatabase::GetAllUnitTypes() {
    std::vector<int> types;
    for (const auto& [unitType, unit] : Table())
        types.push_back(unitType);
    return types;
}

int UnitDatabase::Count() {
    return static_cast<int>(Table().size());
}

bool UnitDatabase::IsUsingJson() {
    return Table().size() > BuiltInUnits().size();
}

} // namespace tessivar
