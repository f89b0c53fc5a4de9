/*
 * Builds card filters, tests cards against them and words them for the player. The factories rest
 * on one another down to ByCost, which is where the stat bounds are opened, so a filter made by
 * any of them starts with no unintended limit. Matches and GetDescription share IsSpecific, which
 * keeps the test and the text agreed on when a tribe or element counts.
 */
#include "content/effects/CardSearchFilter.h"

#include "content/cards/CardDef.h"
#include "content/cards/CardEffectQueries.h"
#include "content/text/Loc.h"
#include "platform/runtime/Text.h"

namespace tessivar {

namespace {

// Whether a tribe or an element narrows the search.
template <typename Trait>
bool IsSpecific(Trait trait) {
    return trait != Trait::None && trait != Trait::All;
}

bool IsWithin(int value, int min, int max) {
    // Each end is checked on its own: with 2 and -1, a value of 5 passes and 1 fails.
    return (min < 0 || value >= min) && (max < 0 || value <= max);
}

// Adds at most one part. Bounds 2 and 4 use "_range", 2 and -1 use "_min", -1 and 4 use "_max",
// and two open ends add nothing.
void DescribeBounds(std::vector<std::string>& parts, const std::string& key, int min, int max) {
    if (min >= 0 && max >= 0)
        parts.push_back(Loc::Format(key + "_range", min, max));
    else if (min >= 0)
        parts.push_back(Loc::Format(key + "_min", min));
    else if (max >= 0)
        parts.push_back(Loc::Format(key + "_max", max));
}

} // namespace

CardSearchFilter CardSearchFilter::AnyCard() {
    return ByCost(Open, Open);
}

CardSearchFilter CardSearchFilter::AnyUnit() {
    // No tribe is asked for, yet the filter still demands a summon card, which ByTribeAndElement
    // sets.
    return ByTribe(Tribe::None);
}

CardSearchFilter CardSearchFilter::ByTribe(Tribe tribe) {
    return ByTribeAndElement(tribe, Element::None);
}

CardSearchFilter CardSearchFilter::ByElement(Element element) {
    auto filter = AnyCard();
    filter.element = element;
    return filter;
}

CardSearchFilter CardSearchFilter::ByCost(int min, int max) {
    // All six bounds are written out because their defaults of 0 would be real limits.
    return {.minCost = min, .maxCost = max, .minAtk = Open, .maxAtk = Open, .minHp = Open, .maxHp = Open};
}

CardSearchFilter CardSearchFilter::ByTribeAndElement(Tribe tribe, Element element) {
    // Starting from ByElement brings the open bounds along.
    auto filter = ByElement(element);
    filter.onlySummonCards = true;
    filter.tribe = tribe;
    return filter;
}

bool CardSearchFilter::Matches(const CardDef& card) const {
    // An id of 0 or less excludes no card.
    if (excludeCardId > 0 && excludeCardId == ToInt(card.Id())) return false;
    // A summon card fails on onlySpellCards, a spell on onlySummonCards; with both set nothing
    // matches.
    if (card.IsSummonCard() ? onlySpellCards : onlySummonCards) return false;
    if (IsSpecific(element) && card.GetElement() != element) return false;
    if (IsSpecific(tribe) && card.GetTribe() != tribe) return false;
    if (!IsWithin(card.cost, minCost, maxCost)) return false;

    const auto* unit = CardEffectQueries::SummonedUnit(card.effects);
    // Without a unit the stat bounds are passed over, so a spell gets through minAtk 3 unless
    // onlySummonCards is set.
    return !unit || (IsWithin(unit->atk, minAtk, maxAtk) && IsWithin(unit->maxHp, minHp, maxHp));
}

std::string CardSearchFilter::GetTribeName(Tribe tribe) {
    // The qualifier reaches the namespace's function; without it the member would call itself.
    return tessivar::GetTribeName(tribe);
}

std::string CardSearchFilter::GetElementName(Element element) {
    return tessivar::GetElementName(element);
}

std::string CardSearchFilter::GetDescription() const {
    std::vector<std::string> parts;
    if (onlySummonCards) parts.push_back(Loc::Get("filter.unit"));
    if (onlySpellCards) parts.push_back(Loc::Get("filter.spell"));
    if (IsSpecific(tribe)) parts.push_back(GetTribeName(tribe));
    if (IsSpecific(element)) parts.push_back(GetElementName(element));
    DescribeBounds(parts, "filter.cost", minCost, maxCost);
    DescribeBounds(parts, "filter.atk", minAtk, maxAtk);
    DescribeBounds(parts, "filter.hp", minHp, maxHp);
    // The excluded card isn't mentioned in the text.
    return parts.empty() ? Loc::Get("filter.card") : Join(parts, " ");
}

} // namespace tessivar
