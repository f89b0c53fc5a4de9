#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Counts the achievements that wait to be claimed. The screen that shows it refreshes it.
class AchievementBadge : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, badgeRoot);
    SCENE_REF(Label, countText);

    void Refresh();
};

} // namespace tessivar
