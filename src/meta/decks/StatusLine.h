#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A deck screen's latest message, which shows for a while and goes to the log.
class StatusLine : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, statusText);
    SCENE_SETTING(QString, logTag);
    SCENE_SETTING(float, holdSeconds) = 2.2f;
    SCENE_SETTING(float, fadeSeconds) = 0.3f;

    void SetStatus(const std::string& message);

private:
    void OnDisable() override { statusText.SetActive(false); }

    Tween fade;
};

} // namespace tessivar
