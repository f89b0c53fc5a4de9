#pragma once

#include <string_view>

namespace tessivar {

// Where sound comes out: two looping music sources and a pool of effect sources, each numbered from 0.
// This base class is the silent device; provide a subclass as the runtime's AudioDevice service to be heard.
// A clip is an asset path without its extension, and a volume runs from 0 to 1.
class AudioDevice {
public:
    static constexpr int MusicSources = 2;
    static constexpr int EffectSources = 10;

    // The runtime's device, or a silent one.
    static AudioDevice& Current();

    virtual ~AudioDevice() = default;

    // Starts the clip from its beginning, at volume 0.
    virtual void PlayMusic(int /*source*/, std::string_view /*clip*/) {}
    virtual void StopMusic(int /*source*/) {}
    virtual void SetMusicPaused(int /*source*/, bool /*paused*/) {}
    virtual void SetMusicVolume(int /*source*/, float /*volume*/) {}

    // Replaces whatever the source is playing.
    virtual void PlayEffect(int /*source*/, std::string_view /*clip*/, float /*volume*/) {}
    virtual bool IsEffectPlaying(int /*source*/) const { return false; }
    // Plays beside the pool. `pan` runs from -1 (left) to 1 (right).
    virtual void PlayOneShot(std::string_view /*clip*/, float /*volume*/, float /*pan*/) {}
};

} // namespace tessivar
