/*
 * Fills one preview row from a card id and a count. Setup stores both and Refresh rewrites the
 * texts, thumbnail and strip from the card's definition, so a row can be set up again for another
 * card.
 */
#include "meta/decks/DeckPreviewCardView.h"

#include <string>

#include "content/cards/CardContent.h"
#include "content/text/Loc.h"
#include "platform/runtime/Format.h"

namespace tessivar {

void DeckPreviewCardView::Setup(int cardId, int count) {
    _cardId = cardId;
    _count = count;
    Refresh();
}

void DeckPreviewCardView::Refresh() const {
    const auto& card = CardContent::Get(_cardId);
    costText.SetText(std::to_string(card.cost));
    const std::string& name = card.LocalizedName();
    nameText.SetText(name.empty() ? Loc::Get("deck.unknown_card") : name);
    // A single copy shows no number: 1 gives an empty, hidden label, and 2 gives "x2".
    countText.SetText(_count >= 2 ? Format("x{0}", _count) : "");
    countText.SetActive(_count > 1);
    const std::string sprite = CardContent::GetCardSprite(_cardId);
    cardThumbnail.SetSprite(sprite);
    // Hidden for a card without a sprite, and shown again when the row is next given a card that
    // has one.
    cardThumbnail.SetActive(!sprite.empty());
    elementStrip.SetColor(GetElementColor(card.GetElement()));
}

Color DeckPreviewCardView::GetElementColor(Element element) const {
    switch (element) {
    case Element::Light: return FromQt(lightColor);
    case Element::Dark: return FromQt(darkColor);
    case Element::Water: return FromQt(waterColor);
    case Element::Fire: return FromQt(fireColor);
    case Element::Nature: return FromQt(natureColor);
    default: return FromQt(neutralColor);
    }
}

} // namespace tessivar
