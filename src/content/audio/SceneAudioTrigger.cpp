/*
 * Drives the AudioManager from a scene's start and end, and does without sound when there is no
 * manager.
 */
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
    auto* audio = AudioManager::Find();
    if (stopOnDestroy && audio) audio->StopBGM(fadeOutOnDestroy);
}

void SceneAudioTrigger::PlaySceneBGM() {
    if (bgmToPlay == BGMType::None) return;
    // This also leaves a paused track paused. With the switch off, PlayBGM would start it again
    // from the beginning.
    if (const auto* audio = AudioManager::Find(); skipIfSameBGM && audio && audio->CurrentBGM() == bgmToPlay)
        return Log::Info("[SceneAudioTrigger] Same BGM already playing: {0}", bgmToPlay);
    AudioManager::Play(bgmToPlay, fadeInDuration);
}

void SceneAudioTrigger::ChangeBGM(BGMType newBGM, float fadeIn) {
    bgmToPlay = newBGM;
    // The negative value is resolved here, since AudioManager would replace it with its own
    // default.
    AudioManager::Play(newBGM, fadeIn < 0.f ? fadeInDuration : fadeIn);
}

} // namespace tessivar
