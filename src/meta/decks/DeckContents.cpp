/*
 * Answers questions about a deck's cards without changing them: how many copies there are, in what
 * order to list them, how their costs spread and which card stands for the deck. What depends on a
 * cost, name or rarity is looked up in CardContent by card id, and the size limit comes from the
 * speed mode's settings.
 */
#include "meta/decks/DeckContents.h"

#include <algorithm>

#include "backend/records/DeckData.h"
#include "content/cards/CardContent.h"
#include "meta/collection/CardFilter.h"
#include "platform/runtime/Format.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

int TotalCopies(const CardCounts& cards) {
    int total = 0;
    for (const auto& [cardId, copies] : cards)
        total += copies;
    return total;
}

std::vector<CardStack> SortedStacks(const CardCounts& cards, NameOrder order) {
    std::vector<CardStack> stacks;
    for (const auto& [cardId, count] : cards)
        stacks.push_back({cardId, count});
    const auto byCodes = [](const CardDef& a, const CardDef& b) {
        if (a.cost != b.cost) return a.cost < b.cost;
        return ToQt(a.LocalizedName()) < ToQt(b.LocalizedName());
    };
    const auto before = [order, byCodes](const CardDef& a, const CardDef& b) {
        return order == NameOrder::CharacterCodes ? byCodes(a, b) : IsListedBefore(a, b);
    };
    // The projection lets the comparison work on card definitions while the stacks themselves
    // move. Cards that compare equal keep the order in which the counts listed them.
    std::ranges::stable_sort(
        stacks, before, [](CardStack stack) -> const CardDef& { return CardContent::Get(stack.cardId); });
    return stacks;
}

ManaCurve ManaCurveOf(std::span<const int> cardIds) {
    ManaCurve curve{};
    const int lastCost = static_cast<int>(curve.size()) - 1;
    // The clamp keeps the index inside the array: a cost of 9 is counted in slot 7, a negative one
    // in slot 0.
    for (const int cardId : cardIds)
        ++curve[static_cast<std::size_t>(std::clamp(CardContent::Get(cardId).cost, 0, lastCost))];
    return curve;
}

int CoverCardOf(std::span<const int> cardIds) {
    if (cardIds.empty()) return 0;
    // Pairs compare by rarity first, so cost only decides between cards of the same rarity. On a
    // full tie the earliest card in the deck wins.
    return std::ranges::max(cardIds, {}, [](int cardId) {
        const auto& card = CardContent::Get(cardId);
        return std::pair(card.rarity, card.cost);
    });
}

int MaxDeckSize() {
    return SpeedModeConfig::GetDeckSize(SpeedModeConfig::IsEnabled());
}

std::string CardCountText(const DeckData& deck) {
    return Format("{0}/{1}", deck.CardCount(), MaxDeckSize());
}

} // namespace tessivar
