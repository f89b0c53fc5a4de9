/*
 * Holds a deck under edit beside its last saved state, and a tally of the owned copies that are
 * still free. Add and Remove move one copy between the deck and the tally, while Clear, Revert and
 * new owned counts rebuild the tally from scratch. Import is made of Clear and Add, so an imported
 * deck meets the same limits as one built by hand.
 */
#include "meta/decks/DeckDraft.h"

#include <algorithm>

#include "content/cards/CardContent.h"
#include "content/cards/RarityHelper.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

// The catalogue looks at an identifier's low 16 bits only.
bool IsKnownCard(int cardId) {
    // An id such as 65637, which is 65536 + 101, would find card 101 by its low bits, so the id
    // found is compared with the whole id asked for.
    const auto* card = CardContent::TryGetDef(cardId);
    return card && card->cardId == cardId;
}

} // namespace

DeckDraft::DeckDraft(const DeckData& deck) : deck(deck), saved(deck) {}

void DeckDraft::RefreshAvailableCards(CardCounts ownedCards) {
    owned = std::move(ownedCards);
    CountAvailableCards();
}

// An entry may fall below zero: with 1 copy owned and 2 in the deck it is -1. GetAvailableCount
// reports that as 0, and removing one copy raises it to 0, so the copy that is not owned never
// becomes available.
void DeckDraft::CountAvailableCards() {
    availableCards = owned;
    for (const int cardId : deck.cards)
        if (const auto entry = availableCards.find(cardId); entry != availableCards.end()) --entry->second;
}

int DeckDraft::GetAvailableCount(int cardId) const {
    const auto entry = availableCards.find(cardId);
    return entry == availableCards.end() ? 0 : std::max(0, entry->second);
}

Refusal DeckDraft::Add(int cardId) {
    // The order of the checks decides which reason the player reads: a full deck comes before the
    // copy limit, and that before a lack of owned copies.
    if (deck.CardCount() >= MaxDeckSize()) return Loc::Get("deck.status.max_cards");
    const Rarity rarity = CardContent::Get(cardId).rarity;
    if (const int limit = RarityHelper::GetMaxCopies(rarity); deck.GetCardCount(cardId) >= limit) {
        const auto kind =
            rarity == Rarity::Legendary ? "deck.status.legendary_limit" : "deck.status.copy_limit";
        return Loc::Format("deck.status.at_most", Loc::Get(kind), limit);
    }
    if (GetAvailableCount(cardId) == 0) return Loc::Get("deck.status.not_enough_owned");
    deck.AddCard(cardId);
    // The check above has shown that the entry exists and is positive, so the index operator
    // cannot create one for a card that is not owned.
    --availableCards[cardId];
    isDirty = true;
    return std::nullopt;
}

bool DeckDraft::Remove(int cardId) {
    if (!deck.RemoveCard(cardId)) return false;
    // A copy that is not owned does not become one by leaving the deck.
    if (const auto entry = availableCards.find(cardId); entry != availableCards.end()) ++entry->second;
    isDirty = true;
    return true;
}

void DeckDraft::Clear() {
    deck.cards.clear();
    CountAvailableCards();
    isDirty = true;
}

Refusal DeckDraft::CheckName(std::string_view name) {
    const QString trimmed = ToQt(name).trimmed();
    // Empty text is tested before the minimum length, to get its own message. Lengths are taken
    // after trimming, so outer spaces do not count.
    if (trimmed.isEmpty()) return Loc::Get("deck.rename.empty");
    if (trimmed.size() < DECK_NAME_MIN) return Loc::Format("deck.rename.too_short", DECK_NAME_MIN);
    if (trimmed.size() > DECK_NAME_MAX) return Loc::Format("deck.rename.too_long", DECK_NAME_MAX);
    return std::nullopt;
}

Refusal DeckDraft::Rename(std::string_view name) {
    if (auto refusal = CheckName(name)) return refusal;
    deck.name = FromQt(ToQt(name).trimmed());
    isDirty = true;
    return std::nullopt;
}

DeckImport DeckDraft::Import(std::span<const CardStack> stacks) {
    // Clearing first gives the old deck's copies back to the tally, so the import can use them. It
    // also marks the draft dirty, even if nothing is added afterwards.
    Clear();
    DeckImport result;
    for (const auto& [cardId, count] : stacks) {
        if (!IsKnownCard(cardId)) {
            Log::Warning("[DeckBuilder] Import: unknown cardId={0}", cardId);
            if (std::ranges::find(result.unknown, cardId) == result.unknown.end())
                result.unknown.push_back(cardId);
            continue;
        }
        for (int copy = 0; copy < count; ++copy) {
            const Refusal refusal = Add(cardId);
            // A refused copy does not end the loop, so each one is counted: a stack of 3 with room
            // for 2 gives 2 added and 1 missing.
            ++(refusal ? result.missing[cardId] : result.added);
        }
    }
    return result;
}

void DeckDraft::MarkSaved(const DeckData& stored) {
    saved = stored;
    isDirty = deck != saved;
}

void DeckDraft::Revert() {
    deck = saved;
    CountAvailableCards();
    isDirty = false;
}

} // namespace tessivar
