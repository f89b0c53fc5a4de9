#include "content/audio/SceneAudioTrigger.h"

#include "content/audio/AudioManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"

namespace tessivar {

void SceneAudioTrigger::Start() {
    if (playOnStart) PlaySceneBGM();
    if (sfxOnEnter != SFXType::None) AudioManager::Play(sfxOnEnter);
}

void SceneAudioTrigger::OnDestroy() {
    // Not through Instance(), which would make a manager while the game shuts down.
    auto* audio = Services::Current().Find<AudioManager>();
    if (stopOnDestroy && audio) audio->StopBGM(fadeOutOnDestroy);
}

void SceneAudioTrigger::PlaySceneBGM() {
    if (bgmToPlay == BGMType::None) return;
    if (skipIfSameBGM && AudioManager::Instance()->CurrentBGM() == bgmToPlay)
        return Log::Info("[SceneAudioTrigger] Same BGM already playing: {0}", bgmToPlay);
    AudioManager::Play(bgmToPlay, fadeInDuration);
}

void SceneAudioTrigger::ChangeBGM(BGMType newBGM, float fadeIn) {
    bgmToPlay = newBGM;
    AudioManager::Play(newBGM, fadeIn < 0.f ? fadeInDuration : fadeIn);
}

} // namespace tessivar
