#pragma once

#include "platform/ui/scene/SceneComponent.h"

namespace tessivar {

/// The root of the Boot scene: sets up what lasts for the whole run.
class Boot : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    void Awake() override;
};

} // namespace tessivar
