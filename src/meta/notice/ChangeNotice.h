#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Over every screen: tells the player that a change of theirs is not confirmed yet, because the server's
// answer was lost, and then how it ended.
class ChangeNotice : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, noticeText);
    SCENE_SETTING(float, settledHoldSeconds) = 4;
    SCENE_SETTING(float, fadeSeconds) = 0.4f;

private:
    void OnEnable() override;
    void OnDisable() override { noticeText.SetActive(false); }
    // Stays until the change has settled.
    void ShowUnconfirmed();
    void ShowSettled(bool stored);

    Tween fade;
};

} // namespace tessivar
