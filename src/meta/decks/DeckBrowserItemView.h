#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

struct DeckData;

// One slot of the deck browser, with a deck in it or empty.
class DeckBrowserItemView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, button);
    SCENE_VALUE(bool, holdsDeck, SetHoldsDeck);
    SCENE_VALUE(bool, selected, SetSelected);
    SCENE_VALUE(QString, deckName, SetDeckName);
    SCENE_VALUE(QString, countText, SetCountText);
    // The deck has the size that the current mode asks for.
    SCENE_VALUE(bool, complete, SetComplete);
    // The sprite of the deck's cover card, and the name of its element.
    SCENE_VALUE(QString, artwork, SetArtwork);
    SCENE_VALUE(QString, element, SetElement);

    Event<> OnClicked;

    void SetDeck(const DeckData& deck);
    void SetEmpty() { SetHoldsDeck(false); }

private:
    void Awake() override { button.OnClick(*this, std::cref(OnClicked)); }
};

} // namespace tessivar
