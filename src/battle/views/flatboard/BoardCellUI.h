#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A button that shows a unit's picture and numbers. FlatUnitCell.qml draws it.
class BoardCellUI : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, button);
    SCENE_REF(Picture, icon);
    SCENE_REF(Label, text);

    // Replaces the earlier binding.
    void Bind(int index, std::function<void(int)> onClick);
    void SetEmpty();
    void SetUnit(int unitType, int hp, int atk, std::string_view sprite, Color ownerColor);

private:
    Subscription click;
};

} // namespace tessivar
