/*
 * Turns a map of fields into numbered overrides and writes them over the card and unit definitions
 * in memory. `FromFields` splits the map into one set for cards and one for units. `ApplyToCards`
 * and `ApplyToUnits` walk these sets, look up each current definition, let `Override` convert and
 * set the fields that are named, and hand the result back through `UpdateDef`. The converters
 * decide what is usable: an empty result leaves the field as it was. `ToFields` writes the same
 * keys that `FromFields` reads, so a patch can go through the cache and come back.
 */
#include "backend/config/BalancePatch.h"

#include "backend/ServiceLog.h"
#include "backend/records/FieldMapping.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

struct Keyword {
    std::string_view name;
    std::string_view flagKey;
    bool UnitDef::*flag;
};

// Both ways of changing keywords, the list of names and the single flags, read this table, so a
// new row serves both. The names must be in lower case, because they are compared with lowered
// text.
constexpr Keyword Keywords[] = {
    {"charge", "hasCharge", &UnitDef::hasCharge},
    {"taunt", "hasTaunt", &UnitDef::hasTaunt},
    {"stealth", "hasStealth", &UnitDef::hasStealth},
    {"overflow", "hasOverflow", &UnitDef::hasOverflow},
};

BalancePatch::Overrides ParseOverrides(const Value& section) {
    BalancePatch::Overrides overrides;
    // A section that is no map counts as an empty one, so a patch may change only cards or only
    // units.
    for (const auto& [key, entry] : section.Or(ValueMap{}))
        if (const auto id = ParseInt(key); id && entry.As<ValueMap>()) overrides[*id] = *entry.As<ValueMap>();
    return overrides;
}

ValueMap WriteOverrides(const BalancePatch::Overrides& overrides) {
    ValueMap section;
    for (const auto& [id, fields] : overrides)
        section.emplace(std::to_string(id), fields);
    return section;
}

// A cost below 0 would give energy, an attack below 0 would heal, and a unit without hit points could never
// stand.
template <int Least>
std::optional<int> ToWholeFrom(const Value& value) {
    const auto number = ToInt32(value);
    return number && *number >= Least ? number : std::nullopt;
}

// With these bounds 0 is a usable cost or attack, but not usable hit points.
constexpr auto ToAmount = ToWholeFrom<0>;
constexpr auto ToHitPoints = ToWholeFrom<1>;

std::optional<bool> ToFlag(const Value& value) {
    // Numbers serve as flags too: 0 is false and everything else is true. Other kinds of value
    // give nothing, which `Apply` reports as unusable.
    if (const auto* flag = value.As<bool>()) return *flag;
    if (const auto number = value.AsNumber()) return *number != 0;
    return std::nullopt;
}

// A number that names no rarity would make the card free to craft.
std::optional<Rarity> ToRarity(const Value& value) {
    if (const auto number = ToInt32(value)) {
        // The bound is checked before the cast. A rarity placed after `Legendary` would be refused
        // here until the bound moves with it.
        const bool named = *number >= 0 && *number <= static_cast<int>(Rarity::Legendary);
        return named ? std::optional(static_cast<Rarity>(*number)) : std::nullopt;
    }
    return ParseEnum<Rarity>(Trim(value.Or<std::string>("")), true);
}

// The changes to one card or unit. Only the changes that matter most to the balance are logged.
struct Override {
    enum class Shown : bool { Quietly, InLog };

    template <class T>
    void Apply(std::string_view key, std::optional<T> (*convert)(const Value&), T& target,
               Shown shown = Shown::InLog) const {
        // A field that is absent ends here in silence, so the warning below is kept for values
        // that are present but unusable.
        if (!fields.contains(key)) return;
        if (const auto value = convert(FieldOf(fields, key))) {
            // Logged before the assignment, while `target` still holds the old value.
            if (shown == Shown::InLog) log.Info("{0}: {1} {2} → {3}", subject, key, target, *value);
            target = *value;
        } else {
            log.Warning("{0}: unusable value for {1}, skip", subject, key);
        }
    }

    // The fields and the log are only borrowed, so an `Override` must not outlive the override
    // entry it was made from.
    const ValueMap& fields;
    std::string subject;
    const ServiceLog& log;
};

void ReplaceKeywords(UnitDef& unit, const ValueArray& names, const ServiceLog& log) {
    // The list replaces the keywords and does not add to them: a unit with charge that gets the
    // list "taunt" ends with taunt alone, and an empty list takes every keyword in the table away.
    for (const auto& keyword : Keywords)
        unit.*keyword.flag = false;
    for (const auto& entry : names) {
        const auto name = entry.Or<std::string>("");
        const auto* keyword = std::ranges::find(Keywords, ToLower(name), &Keyword::name);
        if (keyword != std::end(Keywords))
            unit.*keyword->flag = true;
        else
            log.Info("Unknown keyword '{0}' for unit {1}", name, unit.unitType);
    }
}

} // namespace

BalancePatch BalancePatch::FromFields(const ValueMap& fields) {
    // A version that cannot be read counts as 0, but the overrides beside it are still taken.
    return {.version = ToInt32(FieldOf(fields, "version")).value_or(0),
            .patchNotes = FieldOf(fields, "patchNotes").Or<std::string>(""),
            .cardOverrides = ParseOverrides(FieldOf(fields, "cardOverrides")),
            .unitOverrides = ParseOverrides(FieldOf(fields, "unitOverrides"))};
}

ValueMap BalancePatch::ToFields() const {
    return {{"version", version},
            {"patchNotes", patchNotes},
            {"cardOverrides", WriteOverrides(cardOverrides)},
            {"unitOverrides", WriteOverrides(unitOverrides)}};
}

int BalancePatch::ApplyToCards(const ServiceLog& log) const {
    int updated = 0;
    for (const auto& [cardId, fields] : cardOverrides) {
        const CardDef* current = CardContent::TryGetDef(cardId);
        if (!current) {
            log.Info("Card {0} not found in CardContent, skip", cardId);
            continue;
        }
        // The fields are changed on a copy, and the content sees the card only when `UpdateDef`
        // takes it with all its changes made.
        CardDef card = *current;
        const Override changes{fields, Format("Card {0} ({1})", cardId, card.name), log};
        changes.Apply("cost", ToAmount, card.cost);
        changes.Apply("rarity", ToRarity, card.rarity, Override::Shown::Quietly);
        CardContent::UpdateDef(cardId, std::move(card));
        // Counts the definitions handed back, even one whose values were all refused.
        ++updated;
    }
    return updated;
}

int BalancePatch::ApplyToUnits(const ServiceLog& log) const {
    int updated = 0;
    for (const auto& [unitType, fields] : unitOverrides) {
        auto unit = UnitContent::GetDef(unitType);
        if (!unit) {
            log.Info("Unit {0} not found in UnitContent, skip", unitType);
            continue;
        }
        const Override changes{fields, Format("Unit {0} ({1})", unitType, unit->name), log};
        changes.Apply("atk", ToAmount, unit->atk);
        changes.Apply("maxHp", ToHitPoints, unit->maxHp);
        changes.Apply("cost", ToAmount, unit->cost, Override::Shown::Quietly);
        if (const auto* names = FieldOf(fields, "keywords").As<ValueArray>())
            ReplaceKeywords(*unit, *names, log);
        // The single flags come after the list and so win over it: the list "taunt" together with
        // a false "hasTaunt" leaves the unit without taunt.
        for (const auto& keyword : Keywords)
            changes.Apply(keyword.flagKey, ToFlag, (*unit).*keyword.flag, Override::Shown::Quietly);
        UnitContent::UpdateDef(unitType, std::move(*unit));
        ++updated;
    }
    return updated;
}

} // namespace tessivar
