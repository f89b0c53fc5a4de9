/*
 * Lists the deck's cards and then the missing copies, in one pool of rows. A change to either set
 * ends in RefreshView, which refills the rows from the first, hides those left over and publishes
 * the row count and the mana curve.
 */
#include "meta/decks/DeckListView.h"

#include "backend/records/DeckData.h"
#include "meta/decks/DeckCardView.h"
#include "meta/decks/DeckContents.h"

namespace tessivar {

void DeckListView::SetDeck(const DeckData& deck) {
    // The exchange stores the new id and yields the old one, so showing the same deck again after
    // an edit keeps the scroll position.
    if (std::exchange(deckId, deck.id) != deck.id) scrollView.ScrollToTop();
    deckCards = deck.cards;
    RefreshView();
}

void DeckListView::SetMissingCards(CardCounts cards) {
    missingCards = std::move(cards);
    RefreshView();
}

void DeckListView::RemoveMissingCard(int cardId) {
    const auto entry = missingCards.find(cardId);
    if (entry == missingCards.end()) return;
    // The entry goes with its last copy, since HasMissingCards only asks whether the map is empty.
    if (--entry->second <= 0) missingCards.erase(entry);
    RefreshView();
}

int DeckListView::MissingCardCount() const {
    return TotalCopies(missingCards);
}

void DeckListView::Reveal(int cardId) {
    // A card may have both a deck row and a missing row; the search stops at the deck row, which
    // comes first.
    const auto row = std::ranges::find(rows, cardId, &DeckCardView::CardId);
    if (row != rows.end()) Q_EMIT revealRequested(static_cast<int>(row - rows.begin()));
}

void DeckListView::RefreshView() {
    // Shared by both calls of addRows, so the missing rows continue where the deck's rows end.
    std::size_t used = 0;
    const auto addRows = [&](const CardCounts& cards, bool missing) {
        const auto order = namesByCharacterCodes ? NameOrder::CharacterCodes : NameOrder::Language;
        for (const auto& [cardId, count] : SortedStacks(cards, order)) {
            auto& row = RowAt(used++);
            row.Setup(cardId, count);
            row.SetMissing(missing);
        }
    };
    addRows(CountCopies(deckCards), false);
    addRows(missingCards, true);
    for (std::size_t index = 0; index < rows.size(); ++index)
        rows[index]->SetActive(index < used);
    SetRowCount(static_cast<int>(used));
    UpdateManaCurve();
}

void DeckListView::UpdateManaCurve() {
    const auto curve = ManaCurveOf(deckCards);
    SetManaCurve({curve.begin(), curve.end()});
}

DeckCardView& DeckListView::RowAt(std::size_t index) {
    if (index < rows.size()) return *rows[index];
    auto* row = rows.emplace_back(cardTemplate.Instantiate(content));
    // Subscribed once, when the row is made. The card and its missing state are read at the tap,
    // because a reused row may show another card by then.
    row->OnClicked.Subscribe(*this, [this, row] {
        if (row->IsMissing())
            RemoveMissingCard(row->CardId());
        else
            OnCardClicked(row->CardId());
    });
    return *row;
}

} // namespace tessivar
