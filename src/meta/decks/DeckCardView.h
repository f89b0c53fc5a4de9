#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// One row of a deck's list: a card and its number of copies.
class DeckCardView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DeckCardView(QQuickItem* parent = nullptr) : SceneComponent(parent) { isInteractive = true; }

    SCENE_REF(Button, button);
    SCENE_VALUE(int, cost, SetCost);
    SCENE_VALUE(QString, cardName, SetCardName);
    SCENE_VALUE(QString, thumbnail, SetThumbnail);
    // The enumerator's name.
    SCENE_VALUE(QString, element, SetElement);
    SCENE_VALUE(int, count, SetCount);
    // The row stands for copies that an import could not add.
    SCENE_VALUE(bool, missing, SetMissing);
    // A row that reacts to the pointer; one that does not shows no hover and the plain background.
    SCENE_VALUE(bool, isInteractive, SetInteractive);

    Event<> OnClicked;

    void Setup(int card, int copies);
    int CardId() const { return cardId; }
    bool IsMissing() const { return missing; }
    bool IsInteractive() const { return isInteractive; }
    // Only the count changes.
    void UpdateCount(int copies) { SetCount(copies); }

private:
    void Awake() override { button.OnClick(*this, std::cref(OnClicked)); }

    int cardId = 0;
};

} // namespace tessivar
