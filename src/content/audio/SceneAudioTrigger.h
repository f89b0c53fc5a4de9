#pragma once

#include "content/audio/SoundTypes.h"
#include "platform/runtime/Component.h"

namespace tessivar {

// Starts a scene's music, and a cue if it has one, when the scene starts.
class SceneAudioTrigger : public Component {
public:
    explicit SceneAudioTrigger(BGMType music = BGMType::None) : bgmToPlay(music) {}

    void PlaySceneBGM();
    // A negative `fadeIn` means `fadeInDuration`.
    void ChangeBGM(BGMType newBGM, float fadeIn = -1.f);

    BGMType bgmToPlay;
    float fadeInDuration = 1.f;
    bool playOnStart = true;
    bool skipIfSameBGM = true;
    bool stopOnDestroy = false;
    float fadeOutOnDestroy = 0.5f;
    SFXType sfxOnEnter = SFXType::None;

private:
    void Start() override;
    void OnDestroy() override;
};

} // namespace tessivar
