#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// One row of a deck's list: a card and its number of copies.
class DeckCardView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor missingBgColor READ ToQtMissingBgColor CONSTANT)
    Q_PROPERTY(QColor missingTint READ ToQtMissingTint CONSTANT)
    Q_PROPERTY(QColor missingTextColor READ ToQtMissingTextColor CONSTANT)
    Q_PROPERTY(QColor missingStripColor READ ToQtMissingStripColor CONSTANT)

public:
    // The look of a row for copies that are not owned: its background, the tint of its art, its three texts
    // and its element strip.
    static constexpr Color MissingBgColor{0.15f, 0.15f, 0.15f, 0.9f};
    static constexpr Color MissingTint{0.35f, 0.35f, 0.35f, 0.8f};
    static constexpr Color MissingTextColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color MissingStripColor{0.3f, 0.3f, 0.3f, 0.6f};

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
    static QColor ToQtMissingBgColor();
    static QColor ToQtMissingTint();
    static QColor ToQtMissingTextColor();
    static QColor ToQtMissingStripColor();

    int cardId = 0;
};

} // namespace tessivar
