/*
 * A slot knows its icon's id and how to draw itself, but not what a click means: it reports the id
 * and leaves the marking to its owner.
 */
#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// One button of the grid of profile icons.
class ProfileIconSlot : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, button);
    SCENE_REF(Picture, iconImage);
    SCENE_SETTING(float, punchScale) = 0.15f;
    SCENE_SETTING(float, punchDuration) = 0.2f;
    SCENE_VALUE(bool, isSelected, SetSelected);
    SCENE_VALUE(bool, isLocked, SetLocked);

    void Setup(int id, std::string_view sprite, bool selected, bool locked);
    int IconId() const { return iconId; }

    Event<int> OnClicked;

private:
    void Awake() override;

    // 0 is also the id of the first icon, so it does not tell whether Setup has run.
    int iconId = 0;
};

} // namespace tessivar
