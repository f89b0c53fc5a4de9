/*
 * Chooses and orders the cards for the collection's grid. `CollectibleCards` gives the whole list,
 * and `FilterCards` narrows a given list by ownership, traits and name without altering it; both
 * finish in `SortForGrid`. `IsListedBefore` offers callers another order, which follows the
 * displayed names.
 */
#include "meta/collection/CardFilter.h"

#include <algorithm>

#include "content/cards/CardContent.h"
#include "platform/runtime/Text.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

bool HasTraits(const CardDef& card, const FilterState& filter) {
    if (filter.HasElementFilter() && card.GetElement() != filter.element) return false;
    if (filter.HasTribeFilter() && (card.IsSpellCard() || card.GetTribe() != filter.tribe)) return false;
    // `filter.cost` counts from zero, so 0 selects cards that cost 1. The last button takes its
    // own cost and all above: were there 7 buttons, a card of cost 9 would count as 7 and match
    // index 6.
    return !filter.HasCostFilter() || std::min(card.cost, FilterState::CostButtonCount) == filter.cost + 1;
}

bool NameContains(const CardDef& card, const std::string& lowerCaseText) {
    // Only the name is lowered here, so the caller must pass text already in lower case. An empty
    // text is found in every name and excludes nothing.
    const auto contains = [&](const std::string& name) {
        return ToLower(name).find(lowerCaseText) != std::string::npos;
    };
    // Either name will do, so a search by the primary name works in every language.
    return contains(card.name) || contains(card.LocalizedName());
}

// The grid's order is the same in every language: by cost, then by the primary name.
bool IsOfferedBefore(const CardDef& a, const CardDef& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    return QString::localeAwareCompare(ToQt(a.name), ToQt(b.name)) < 0;
}

} // namespace

// Unlike the grid's order, cards of equal cost are sorted by the name in the current language, so
// the result can differ between languages.
bool IsListedBefore(const CardDef& a, const CardDef& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    return QString::localeAwareCompare(ToQt(a.LocalizedName()), ToQt(b.LocalizedName())) < 0;
}

namespace {

void SortForGrid(std::vector<int>& cardIds) {
    // Ids are compared through their cards. Those equal in cost and name keep the order they came
    // in.
    std::ranges::stable_sort(cardIds, IsOfferedBefore,
                             [](int cardId) -> const CardDef& { return CardContent::Get(cardId); });
}

} // namespace

std::vector<int> CollectibleCards() {
    std::vector<int> cardIds;
    for (const auto& card : CardContent::GetAllCards())
        if (CardIdHelper::IsCollectible(card.cardId)) cardIds.push_back(card.cardId);
    SortForGrid(cardIds);
    return cardIds;
}

std::vector<int> FilterCards(std::span<const int> cards, const FilterState& filter, std::string_view search,
                             const CopyCounter& owned) {
    // Lowered once for all cards, as `NameContains` requires.
    const auto wanted = ToLower(search);
    std::vector<int> cardIds;
    for (const int cardId : cards) {
        const auto& card = CardContent::Get(cardId);
        // Unless all cards are shown, one without an owned copy is dropped before its traits and
        // names are examined.
        if ((filter.showAllCards || owned(cardId) > 0) && HasTraits(card, filter) &&
            NameContains(card, wanted))
            cardIds.push_back(cardId);
    }
    SortForGrid(cardIds);
    return cardIds;
}

} // namespace tessivar
