#pragma once

#include "content/cards/CardTraits.h"
#include "ui/scene/SceneComponent.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

// A compact row of a deck's preview: a card's cost, name and copies, its thumbnail and a strip in the colour
// of its element. DeckPreviewCard.qml draws it.
class DeckPreviewCardView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Picture, background);
    SCENE_REF(Picture, cardThumbnail);
    SCENE_REF(Label, costText);
    SCENE_REF(Label, nameText);
    SCENE_REF(Label, countText);
    SCENE_REF(Picture, elementStrip);
    SCENE_SETTING(QColor, lightColor) = ToQt(Color{1, 0.95f, 0.6f, 1});
    SCENE_SETTING(QColor, darkColor) = ToQt(Color{0.4f, 0.2f, 0.5f, 1});
    SCENE_SETTING(QColor, waterColor) = ToQt(Color{0.3f, 0.6f, 1, 1});
    SCENE_SETTING(QColor, fireColor) = ToQt(Color{1, 0.4f, 0.2f, 1});
    SCENE_SETTING(QColor, natureColor) = ToQt(Color{0.3f, 0.8f, 0.3f, 1});
    SCENE_SETTING(QColor, neutralColor) = ToQt(Color{0.5f, 0.5f, 0.5f, 1});

    void Setup(int cardId, int count);
    int CardId() const { return _cardId; }
    int Count() const { return _count; }
    // The neutral colour for an element of no colour of its own.
    Color GetElementColor(Element element) const;

private:
    void Refresh() const;

    int _cardId = 0;
    int _count = 0;
};

} // namespace tessivar
