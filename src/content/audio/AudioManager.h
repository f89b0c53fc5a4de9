#pragma once

#include "content/audio/AudioDevice.h"
#include "content/audio/SoundLibrarySO.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Singleton.h"

namespace tessivar {

class MusicPlayer;
struct Vec3;

// Plays the music and the sound effects on the runtime's AudioDevice, and keeps the player's volumes and mute
// switches; it belongs in the persistent scene. Fades are in seconds, and a negative one means the default.
class AudioManager : public Component, public Singleton<AudioManager> {
public:
    static constexpr std::string_view PREF_BGM_VOLUME = "AudioManager_BGMVolume";
    static constexpr std::string_view PREF_SFX_VOLUME = "AudioManager_SFXVolume";
    static constexpr std::string_view PREF_BGM_MUTED = "AudioManager_BGMMuted";
    static constexpr std::string_view PREF_SFX_MUTED = "AudioManager_SFXMuted";

    // The cues of every screen, through the running manager. Without one, as in a battle that has no
    // screen or while the game shuts down, they are silent.
    static void Play(BGMType bgm, float fadeIn = -1.f) {
        if (auto* audio = Find()) audio->PlayBGM(bgm, fadeIn);
    }
    static void Play(SFXType sfx, float volumeScale = 1.f) {
        if (auto* audio = Find()) audio->PlaySFX(sfx, volumeScale);
    }
    static void Stop(float fadeOut = -1.f) {
        if (auto* audio = Find()) audio->StopBGM(fadeOut);
    }

    explicit AudioManager(std::optional<SoundLibrarySO> library = SoundLibrarySO::Shipped());
    ~AudioManager() override;

    // Does nothing while that track is playing.
    void PlayBGM(BGMType type, float fadeIn = -1.f);
    // Does nothing while that track is the current one, even if it is paused.
    void CrossFadeBGM(BGMType type, float duration = -1.f);
    void StopBGM(float fadeOut = -1.f);
    void PauseBGM();
    void ResumeBGM();
    BGMType CurrentBGM() const { return currentBGM; }
    // The device's music source that the current track plays on, and the other one.
    int GetActiveBGMSource() const;
    int GetInactiveBGMSource() const { return AudioDevice::MusicSources - 1 - GetActiveBGMSource(); }

    // These two play on the pool of sources, and cut an effect short when all are busy.
    void PlaySFX(SFXType type, float volumeScale = 1.f);
    void PlaySFXClip(std::string_view clip, float volumeScale = 1.f);
    // These two play beside the pool.
    void PlaySFXOneShot(SFXType type, float volumeScale = 1.f);
    void PlaySFXAtPosition(SFXType type, const Vec3& position, float volumeScale = 1.f);

    float BGMVolume() const { return bgmVolume; }
    float SFXVolume() const { return sfxVolume; }
    bool IsBGMMuted() const { return bgmMuted; }
    bool IsSFXMuted() const { return sfxMuted; }

    // Each is saved at once. Effects that are already playing go on as they began.
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);
    void SetBGMMuted(bool muted);
    void SetSFXMuted(bool muted);
    void ToggleBGMMute() { SetBGMMuted(!bgmMuted); }
    void ToggleSFXMute() { SetSFXMuted(!sfxMuted); }
    void SetAllMuted(bool muted);

    // The volumes until the player sets them, and the fade of a call that asks for the default.
    float defaultBgmVolume = 0.7f;
    float defaultSfxVolume = 1.f;
    float defaultFadeDuration = 1.f;

    // The player's sound settings, as the settings panels read them. Change them through the setters above,
    // which keep them in range, apply them and save them.
    float bgmVolume = 0.7f;
    float sfxVolume = 1.f;
    bool bgmMuted = false;
    bool sfxMuted = false;

private:
    void Awake() override;
    void OnDestroy() override;

    bool CheckLibrary() const;
    int TakePooledSource();
    void ApplyBGMVolume();
    void SaveSettings() const;
    float FadeDuration(float requested) const { return requested < 0.f ? defaultFadeDuration : requested; }

    std::optional<SoundLibrarySO> soundLibrary;
    std::unique_ptr<MusicPlayer> music;
    BGMType currentBGM = BGMType::None;
    int sfxPoolIndex = 0;
};

} // namespace tessivar
