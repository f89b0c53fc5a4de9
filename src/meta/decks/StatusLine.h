#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A deck screen's latest message, which shows until the next one and goes to the log.
class StatusLine : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, statusText);
    SCENE_SETTING(QString, logTag);

    void SetStatus(const std::string& message);

private:
    void OnDisable() override { statusText.SetActive(false); }
};

} // namespace tessivar
