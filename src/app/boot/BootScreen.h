#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

enum class VersionCheckResult;

// The root of the Boot scene. It sets up what lasts for the whole run, and says why when the game cannot
// go on to its title.
class BootScreen : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, notice);
    SCENE_REF(Label, noticeTitle);
    SCENE_REF(Label, noticeText);
    SCENE_REF(Button, storeButton);
    SCENE_REF(Button, quitButton);

private:
    void Awake() override;
    void ShowVersionNotice(VersionCheckResult result);
};

} // namespace tessivar
