#pragma once

#include "content/audio/AudioDevice.h"
#include "ui/audio/Limiter.h"
#include "ui/audio/MusicStream.h"

#include <array>
#include <map>
#include <mutex>
#include <optional>

struct Mix_Chunk;

namespace tessivar {

// Sound through SDL2_mixer, which allows one such device in a process. The mixer plays a single piece of
// music at a time, so the two sources of a cross-fade are streamed into it from here.
class SdlAudioDevice final : public AudioDevice {
public:
    // Opens the system's output as the current runtime's AudioDevice. Without one the game stays silent.
    static void Install();

    // Throws std::runtime_error when no output can be opened.
    SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    void PlayMusic(int source, std::string_view clip) override;
    void StopMusic(int source) override;
    void SetMusicPaused(int source, bool paused) override;
    void SetMusicVolume(int source, float volume) override;

    void PlayEffect(int source, std::string_view clip, float volume) override;
    bool IsEffectPlaying(int source) const override;
    void PlayOneShot(std::string_view clip, float volume, float pan) override;

private:
    struct Music {
        std::optional<MusicStream> stream;
        float volume = 0.f;
        bool paused = false;
    };

    // Runs on SDL's audio thread.
    void MixMusic(std::span<std::int16_t> output);
    void ReplaceMusic(int source, Music next);
    // Decoded on first use and kept. Null for a clip that cannot be played, which is reported once.
    Mix_Chunk* Effect(std::string_view clip);

    // Used by the audio thread alone.
    Limiter limiter;
    std::mutex musicMutex;
    std::array<Music, MusicSources> music;
    std::map<std::string, Mix_Chunk*, std::less<>> effects;
};

} // namespace tessivar
