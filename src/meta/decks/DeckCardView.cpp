/*
 * Fills a row of the deck list from a card's definition, and converts the fixed colours of missing
 * rows for QML.
 */
#include "meta/decks/DeckCardView.h"

#include "content/cards/CardContent.h"
#include "content/text/Loc.h"
#include "platform/runtime/Enum.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

QColor DeckCardView::ToQtMissingBgColor() {
    return ToQt(MissingBgColor);
}

QColor DeckCardView::ToQtMissingTint() {
    return ToQt(MissingTint);
}

QColor DeckCardView::ToQtMissingTextColor() {
    return ToQt(MissingTextColor);
}

QColor DeckCardView::ToQtMissingStripColor() {
    return ToQt(MissingStripColor);
}

// An id without a valid definition still gets a row, under a substitute name. The missing flag is
// left alone, so whoever creates the row sets it.
void DeckCardView::Setup(int card, int copies) {
    const auto& definition = CardContent::Get(card);
    cardId = card;
    SetCost(definition.cost);
    SetCardName(ToQt(definition.IsValid() ? definition.LocalizedName() : Loc::Get("deck.unknown_card")));
    SetThumbnail(ToQt(CardContent::GetCardSprite(card)));
    SetElement(ToQt(EnumName(definition.GetElement())));
    SetCount(copies);
}

} // namespace tessivar
