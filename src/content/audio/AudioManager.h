#pragma once

#include "content/audio/SoundTypes.h"

#include <string_view>

namespace tessivar {

struct Vec3;

// Plays the music and the sound effects, and keeps the player's volumes and mute switches.
// Fades are in seconds; a negative one means the default.
class AudioManager {
public:
    // Never null: a manager is created when there is none yet.
    static AudioManager* Instance();

    static void Play(BGMType bgm, float fadeIn = -1.f);
    static void Play(SFXType sfx, float volumeScale = 1.f);
    static void Stop(float fadeOut = -1.f);

    void PlayBGM(BGMType type, float fadeIn = -1.f);
    void CrossFadeBGM(BGMType type, float duration = -1.f);
    void StopBGM(float fadeOut = -1.f);
    void PauseBGM();
    void ResumeBGM();
    BGMType CurrentBGM() const;

    void PlaySFX(SFXType type, float volumeScale = 1.f);
    void PlaySFXClip(std::string_view clip, float volumeScale = 1.f);
    void PlaySFXOneShot(SFXType type, float volumeScale = 1.f);
    void PlaySFXAtPosition(SFXType type, const Vec3& position, float volumeScale = 1.f);

    float BGMVolume() const;
    float SFXVolume() const;
    bool IsBGMMuted() const;
    bool IsSFXMuted() const;
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);
    void SetBGMMuted(bool muted);
    void SetSFXMuted(bool muted);
    void ToggleBGMMute() { SetBGMMuted(!IsBGMMuted()); }
    void ToggleSFXMute() { SetSFXMuted(!IsSFXMuted()); }
    void SetAllMuted(bool muted);
};

} // namespace tessivar
