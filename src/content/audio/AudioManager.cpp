/*
 * Turns requests for tracks and cues into clips through the sound library, then hands music to
 * MusicPlayer and effects straight to the AudioDevice. Awake loads the saved volumes and mute
 * switches, and the setters change, apply and save them. Music is muted by a volume of 0, while
 * muted effects are not started at all.
 */
#include "content/audio/AudioManager.h"

#include "content/audio/MusicPlayer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Singleton.h"

#include <algorithm>

namespace tessivar {
namespace {

// A sound this many world units to one side is heard on that side alone.
constexpr float FullPanDistance = 10.f;

} // namespace

AudioManager::AudioManager(std::optional<SoundLibrarySO> library)
    : soundLibrary(std::move(library)), music(std::make_unique<MusicPlayer>()) {}

AudioManager::~AudioManager() = default;

void AudioManager::Awake() {
    // A manager whose claim is refused leaves its settings at their initial values and does not
    // touch the music volume.
    if (!ClaimInstance(this)) return;
    const auto& preferences = Preferences::Current();
    bgmVolume = preferences.GetFloat(PREF_BGM_VOLUME, defaultBgmVolume);
    sfxVolume = preferences.GetFloat(PREF_SFX_VOLUME, defaultSfxVolume);
    bgmMuted = preferences.GetInt(PREF_BGM_MUTED) == 1;
    sfxMuted = preferences.GetInt(PREF_SFX_MUTED) == 1;
    ApplyBGMVolume();
    Log::Info("[AudioManager] Initialized. BGM: {0}, SFX: {1}", bgmVolume, sfxVolume);
}

void AudioManager::OnDestroy() {
    music->Stop();
}

void AudioManager::PlayBGM(BGMType type, float fadeIn) {
    // None is a request for silence, and the fade-in time then serves as the fade-out.
    if (type == BGMType::None) return StopBGM(fadeIn);
    // A paused track does not count as playing, so asking for it again starts it from the
    // beginning.
    if (type == currentBGM && music->IsPlaying()) return;
    if (!CheckLibrary()) return;
    const auto clip = soundLibrary->GetBGM(type);
    // Returning before the cross-fade leaves the present track playing when the new one has no
    // clip.
    if (clip.empty()) return Log::Warning("[AudioManager] BGM clip not found: {0}", type);

    music->CrossFadeTo(clip, FadeDuration(fadeIn));
    currentBGM = type;
    Log::Info("[AudioManager] PlayBGM: {0}, fadeIn: {1}s", type, FadeDuration(fadeIn));
}

void AudioManager::CrossFadeBGM(BGMType type, float duration) {
    if (type != currentBGM) PlayBGM(type, duration);
}

void AudioManager::StopBGM(float fadeOut) {
    music->FadeOut(FadeDuration(fadeOut));
    // Cleared at once, though the sound may still be fading, so the same track can be asked for
    // again during the fade.
    currentBGM = BGMType::None;
    Log::Info("[AudioManager] StopBGM, fadeOut: {0}s", FadeDuration(fadeOut));
}

int AudioManager::GetActiveBGMSource() const {
    return music->ActiveSource();
}

void AudioManager::PauseBGM() {
    music->Pause();
}

void AudioManager::ResumeBGM() {
    music->Resume();
}

void AudioManager::PlaySFX(SFXType type, float volumeScale) {
    // The mute switch is tested first, so a muted game logs no warning about a missing library.
    if (!sfxMuted && CheckLibrary()) PlaySFXClip(soundLibrary->GetSFX(type), volumeScale);
}

void AudioManager::PlaySFXClip(std::string_view clip, float volumeScale) {
    // Leaving here on an empty clip keeps a cue without sound from taking a source, and perhaps
    // cutting off another effect.
    if (sfxMuted || clip.empty()) return;
    AudioDevice::Current().PlayEffect(TakePooledSource(), clip, sfxVolume * volumeScale);
}

void AudioManager::PlaySFXOneShot(SFXType type, float volumeScale) {
    PlaySFXAtPosition(type, {}, volumeScale);
}

void AudioManager::PlaySFXAtPosition(SFXType type, const Vec3& position, float volumeScale) {
    if (sfxMuted || !soundLibrary) return;
    // Only x matters: 5 units to the right gives 0.5, and 25 to the left is held at -1.
    const float pan = std::clamp(position.x / FullPanDistance, -1.f, 1.f);
    if (const auto clip = soundLibrary->GetSFX(type); !clip.empty())
        AudioDevice::Current().PlayOneShot(clip, sfxVolume * volumeScale, pan);
}

void AudioManager::SetBGMVolume(float volume) {
    bgmVolume = std::clamp(volume, 0.f, 1.f);
    ApplyBGMVolume();
    SaveSettings();
}

void AudioManager::SetSFXVolume(float volume) {
    sfxVolume = std::clamp(volume, 0.f, 1.f);
    SaveSettings();
}

void AudioManager::SetBGMMuted(bool muted) {
    bgmMuted = muted;
    ApplyBGMVolume();
    SaveSettings();
}

void AudioManager::SetSFXMuted(bool muted) {
    sfxMuted = muted;
    SaveSettings();
}

void AudioManager::SetAllMuted(bool muted) {
    SetBGMMuted(muted);
    SetSFXMuted(muted);
}

bool AudioManager::CheckLibrary() const {
    if (!soundLibrary) Log::Warning("[AudioManager] SoundLibrary is not assigned.");
    return soundLibrary.has_value();
}

// The next idle source in rotation. When all are busy the search comes round to where it began.
int AudioManager::TakePooledSource() {
    const auto after = [](int source) { return (source + 1) % AudioDevice::EffectSources; };
    const auto& device = AudioDevice::Current();
    // If the search starts at 8 with 8 and 9 busy, it wraps to 0, returns 0 and leaves 1 as the
    // next start. With all ten busy, ten steps lead back to 8, whose effect is replaced.
    int source = sfxPoolIndex;
    for (int looked = 0; looked < AudioDevice::EffectSources && device.IsEffectPlaying(source); ++looked)
        source = after(source);
    sfxPoolIndex = after(source);
    return source;
}

void AudioManager::ApplyBGMVolume() {
    // `bgmVolume` itself is kept, so unmuting brings back the earlier level, and the track runs on
    // silently meanwhile.
    music->SetVolume(bgmMuted ? 0.f : bgmVolume);
}

void AudioManager::SaveSettings() const {
    auto& preferences = Preferences::Current();
    preferences.SetFloat(PREF_BGM_VOLUME, bgmVolume);
    preferences.SetFloat(PREF_SFX_VOLUME, sfxVolume);
    // The switches are stored as 1 or 0, and Awake takes only 1 as muted.
    preferences.SetInt(PREF_BGM_MUTED, bgmMuted);
    preferences.SetInt(PREF_SFX_MUTED, sfxMuted);
    preferences.Save();
}

} // namespace tessivar
