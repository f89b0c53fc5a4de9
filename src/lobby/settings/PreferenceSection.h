#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// The settings that stay on the device: sound, language and speed mode.
class PreferenceSection : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // A toggle that is on means that the sound is on.
    SCENE_REF(Slider, musicSlider);
    SCENE_REF(Label, musicValueText);
    SCENE_REF(Toggle, musicToggle);
    SCENE_REF(Slider, effectsSlider);
    SCENE_REF(Label, effectsValueText);
    SCENE_REF(Toggle, effectsToggle);
    SCENE_REF(Button, koreanButton);
    SCENE_REF(Button, englishButton);
    SCENE_REF(Toggle, speedModeToggle);
    SCENE_REF(Label, speedModeDescription);

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

} // namespace tessivar
