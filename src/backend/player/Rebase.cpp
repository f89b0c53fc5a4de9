/*
 * Merges three states of a stored record key by key: the base that a client started from, that
 * client's own state and a newer stored one. `RebaseMap` does the work and calls itself for nested
 * maps, passing down whether their entries are amounts. The merge sets no lower limit, so a
 * separate check tells whether the result has a balance or a card count below zero.
 */
#include "backend/player/Rebase.h"

#include <algorithm>
#include <array>
#include <set>

namespace tessivar {
namespace {

// Keys whose values add up: what two devices gained or spent each counts.
constexpr std::array<std::string_view, 18> Amounts{
    "gold",
    "gems",
    "dust",
    "freePacks",
    "totalGames",
    "wins",
    "losses",
    "rating",
    "totalPacks",
    "pvpWins",
    "pvpLosses",
    "pveWins",
    "pveLosses",
    "totalCardsPlayed",
    "totalUnitsKilled",
    "totalDamageDealt",
    "totalSpellsCast",
    "totalManaSpent",
};

// Maps each of whose entries is an amount.
constexpr std::array<std::string_view, 2> MapsOfAmounts{"cards", "elementUsage"};

// Balances and copies, which a change must not take below zero.
constexpr std::array<std::string_view, 4> Balances{"gold", "gems", "dust", "freePacks"};

bool IsAmount(std::string_view key, bool insideMapOfAmounts) {
    return insideMapOfAmounts || std::ranges::find(Amounts, key) != Amounts.end();
}

// An absent amount counts as zero, so a key that only one side holds can still be added up.
std::int64_t AmountIn(const Value* value) {
    return value ? value->Or<std::int64_t>(0) : 0;
}

bool IsAmountOrAbsent(const Value* value) {
    return !value || value->As<std::int64_t>();
}

const Value* Find(const ValueMap& fields, const std::string& key) {
    const auto found = fields.find(key);
    return found == fields.end() ? nullptr : &found->second;
}

ValueMap RebaseMap(const ValueMap& base, const ValueMap& mine, const ValueMap& theirs, bool ofAmounts) {
    std::set<std::string> keys;
    for (const ValueMap* fields : {&base, &mine, &theirs})
        for (const auto& [key, value] : *fields)
            keys.insert(key);

    ValueMap result;
    for (const std::string& key : keys) {
        const Value* b = Find(base, key);
        const Value* m = Find(mine, key);
        const Value* t = Find(theirs, key);
        // Two absent values count as unchanged. When just one is absent the pointers differ, which
        // marks a key that mine added or removed.
        const bool unchanged = b && m ? *b == *m : b == m;
        if (unchanged) {
            if (t) result.emplace(key, *t);
        } else if (IsAmount(key, ofAmounts) && IsAmountOrAbsent(b) && IsAmountOrAbsent(m) &&
                   IsAmountOrAbsent(t)) {
            // With 100 in base, 150 in mine and 80 in theirs this gives 80 + 150 - 100 = 130. It
            // can go below zero: 100, 20 and 50 give -30.
            const std::int64_t amount = AmountIn(t) + AmountIn(m) - AmountIn(b);
            // A card whose last copy went is no entry at all.
            if (amount != 0 || !ofAmounts) result.emplace(key, amount);
        } else if (b && m && t && b->As<ValueMap>() && m->As<ValueMap>() && t->As<ValueMap>()) {
            // Reached only when all three sides hold a map; otherwise mine's value replaces theirs
            // whole.
            const bool entriesAreAmounts = std::ranges::find(MapsOfAmounts, key) != MapsOfAmounts.end();
            result.emplace(key, RebaseMap(*b->As<ValueMap>(), *m->As<ValueMap>(), *t->As<ValueMap>(),
                                          entriesAreAmounts));
        } else if (m) {
            // A key that mine removed gets no entry, even if theirs has changed its value.
            result.emplace(key, *m);
        }
    }
    return result;
}

} // namespace

ValueMap Rebase(const ValueMap& base, const ValueMap& mine, const ValueMap& theirs) {
    return RebaseMap(base, mine, theirs, false);
}

// Other counters, such as `rating`, are not looked at and may be negative.
bool HoldsNothingNegative(const ValueMap& record) {
    for (const std::string_view key : Balances)
        if (FieldOf(record, key).Or<std::int64_t>(0) < 0) return false;
    if (const auto* cards = FieldOf(record, "cards").As<ValueMap>())
        for (const auto& [card, copies] : *cards)
            if (copies.Or<std::int64_t>(0) < 0) return false;
    return true;
}

} // namespace tessivar
