#pragma once

#include "content/audio/AudioDevice.h"
#include "platform/runtime/Tween.h"

#include <array>

namespace tessivar {

// Cross-fades between the device's two music sources. A fade moves a source's share of the volume and not
// the volume itself, so the player's settings take hold at once even in the middle of one.
class MusicPlayer {
public:
    void CrossFadeTo(std::string_view clip, float seconds);
    void FadeOut(float seconds);
    // Pauses both sources.
    void Pause();
    // Resumes only the active source.
    void Resume();
    // Falls silent at once.
    void Stop();
    void SetVolume(float value);

    bool IsPlaying() const { return sources[active].state == State::Playing; }
    int ActiveSource() const { return active; }

private:
    enum class State { Stopped, Playing, Paused };

    struct Source {
        State state = State::Stopped;
        float share = 0.f;
        Tween fade;
    };

    Tween Fade(int index, float share, float seconds);
    void FadeOutSource(int index, float seconds);
    void StopSource(int index);
    void SetPaused(int index, bool paused);
    void ApplyVolume(int index) const;

    Owner owner;
    std::array<Source, AudioDevice::MusicSources> sources;
    int active = 0;
    float volume = 1.f;
};

} // namespace tessivar
