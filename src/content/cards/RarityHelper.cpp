/*
 * Keeps the figures for each rarity in one table, from which every getter reads a single column
 * through RulesOf.
 */
#include "content/cards/RarityHelper.h"

#include "content/text/Loc.h"
#include "platform/runtime/Math.h"

#include <iterator>

namespace tessivar {

namespace {

struct RarityRules {
    int craftCost;
    int disenchantValue;
    int maxCopies;
    Color color;
    std::string_view nameKey;
};

// Rows follow the numeric order of Rarity, which is the index: Epic is 2 and takes the third row,
// 400 to craft and 100 back.
constexpr RarityRules Rules[] = {
    {40, 5, 2, {0.6f, 0.6f, 0.6f, 1}, "rarity.alt.common"},
    {100, 20, 2, {0.2f, 0.5f, 1.0f, 1}, "rarity.alt.rare"},
    {400, 100, 2, {0.7f, 0.3f, 0.9f, 1}, "rarity.alt.epic"},
    {1600, 400, 1, {1.0f, 0.8f, 0.2f, 1}, "rarity.alt.legendary"},
};
// For values past the table: no prices, two copies, white.
constexpr RarityRules UnknownRarity{0, 0, 2, {1, 1, 1, 1}, {}};

const RarityRules& RulesOf(Rarity rarity) {
    const auto index = static_cast<std::size_t>(rarity);
    // Rarity is unsigned, so the upper bound is the only one to check.
    return index < std::size(Rules) ? Rules[index] : UnknownRarity;
}

} // namespace

int RarityHelper::GetCraftCost(Rarity rarity) {
    return RulesOf(rarity).craftCost;
}

int RarityHelper::GetDisenchantValue(Rarity rarity) {
    return RulesOf(rarity).disenchantValue;
}

int RarityHelper::GetMaxCopies(Rarity rarity) {
    return RulesOf(rarity).maxCopies;
}

Color RarityHelper::GetColor(Rarity rarity) {
    return RulesOf(rarity).color;
}

std::string RarityHelper::GetName(Rarity rarity) {
    const auto key = RulesOf(rarity).nameKey;
    // Only the fallback row has an empty key.
    return key.empty() ? "?" : Loc::Get(key);
}

} // namespace tessivar
