/*
 * Fills a deck browser slot from a deck: the name, count and validity come from the deck, the
 * artwork and element from its cover card.
 */
#include "meta/decks/DeckBrowserItemView.h"

#include "backend/records/DeckData.h"
#include "content/cards/CardContent.h"
#include "meta/decks/DeckContents.h"
#include "platform/runtime/Enum.h"
#include "ui/widgets/Markup.h"

namespace tessivar {

void DeckBrowserItemView::SetDeck(const DeckData& deck) {
    const auto& cover = CardContent::Get(CoverCardOf(deck.cards));
    SetDeckName(ToQt(ShowableText(deck.name)));
    SetCountText(ToQt(CardCountText(deck)));
    SetComplete(deck.IsValidForCurrentMode());
    SetArtwork(ToQt(cover.artwork));
    SetElement(ToQt(EnumName(cover.GetElement())));
    // Set last, when the other values are in place.
    SetHoldsDeck(true);
}

} // namespace tessivar
