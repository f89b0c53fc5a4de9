/*
 * Plays music, pooled effects and one-shots through one SDL_mixer output. Music is streamed in by
 * a hook on the audio thread, while effects are decoded whole and played on mixer channels. Both
 * are mixed at a reduced level, and a second hook lets the limiter raise their sum. The music
 * sources are shared between the caller's thread and the audio thread, so they are touched only
 * under musicMutex.
 */
#include "ui/audio/SdlAudioDevice.h"

#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace tessivar {
namespace {

// About 23 ms of sound at 44.1 kHz.
constexpr int BufferFrames = 1024;
// One-shots take the mixer's channels above those of the pool.
constexpr int OneShotChannels = 6;
constexpr int OneShotGroup = 1;
// Effects are brought down to the mix level by their panning, which leaves the volume all its steps.
constexpr int FullPan = static_cast<int>(256 * Limiter::MixLevel);

std::string FileOf(std::string_view clip) {
    const auto file = Assets::Current().Locate(std::string(clip) + ".ogg");
    if (!file) throw std::runtime_error("there is no such asset");
    return *file;
}

void WarnUnplayable(std::string_view clip, const std::exception& error) {
    Log::Warning("[Audio] Cannot play {0}: {1}", clip, error.what());
}

int Scaled(float fraction, int full) {
    return static_cast<int>(std::lround(std::clamp(fraction, 0.f, 1.f) * static_cast<float>(full)));
}

std::span<std::int16_t> SamplesOf(Uint8* bytes, int length) {
    return {reinterpret_cast<std::int16_t*>(bytes), static_cast<std::size_t>(length) / sizeof(std::int16_t)};
}

void PlayOnChannel(int channel, Mix_Chunk* effect, float volume, float pan) {
    // A clip that could not be loaded leaves alone whatever the channel is playing.
    if (!effect) return;
    // Halting drops the channel's panning, so it comes first.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, Scaled(volume, MIX_MAX_VOLUME));
    // Panning only lowers the far side: at 0 both sides get 64; at 0.5 the left drops to 32, while
    // the right is clamped and stays at 64.
    Mix_SetPanning(channel, static_cast<Uint8>(Scaled(1 - pan, FullPan)),
                   static_cast<Uint8>(Scaled(1 + pan, FullPan)));
    Mix_PlayChannel(channel, effect, 0);
}

// While it looks for a sound card, the system's library writes its own complaints to the terminal.
class MutedTerminal {
public:
    MutedTerminal() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~MutedTerminal() {
        ::dup2(terminal, STDERR_FILENO);
        ::close(terminal);
    }

private:
    // Initialised before the constructor's body redirects stderr, so it still refers to the real
    // one, which the destructor puts back.
    int terminal = ::dup(STDERR_FILENO);
};

} // namespace

void SdlAudioDevice::Install() {
    try {
        // Destroyed before the handler below runs, so stderr is restored by the time the message
        // is logged.
        const MutedTerminal muted;
        Services::Current().Install<AudioDevice>(std::make_shared<SdlAudioDevice>());
    } catch (const std::runtime_error& error) {
        Log::Info("[Audio] No sound output, playing in silence: {0}", error.what());
    }
}

SdlAudioDevice::SdlAudioDevice() {
    // SDL would otherwise turn Ctrl+C into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudioDevice(MusicStream::Rate, AUDIO_S16SYS, MusicStream::Channels, BufferFrames, nullptr,
                            0) != 0) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here. The message is copied first, since closing may change SDL's error text.
        const std::runtime_error error(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    // Channels below EffectSources belong to one effect source each, with the same number; the
    // group holds the rest.
    Mix_AllocateChannels(EffectSources + OneShotChannels);
    Mix_GroupChannels(EffectSources, EffectSources + OneShotChannels - 1, OneShotGroup);
    const auto mixMusic = [](void* self, Uint8* bytes, int length) {
        static_cast<SdlAudioDevice*>(self)->MixMusic(SamplesOf(bytes, length));
    };
    const auto limit = [](void* self, Uint8* bytes, int length) {
        static_cast<SdlAudioDevice*>(self)->limiter.Apply(SamplesOf(bytes, length));
    };
    // From here on the audio thread may call into this object, whose members are all built by now.
    Mix_HookMusic(mixMusic, this);
    // Runs after music and channels are mixed, so the limiter works on their sum.
    Mix_SetPostMix(limit, this);
}

SdlAudioDevice::~SdlAudioDevice() {
    // The hooks go first, because they use this object's members, and the channels are halted
    // before the chunks they play are freed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (const auto& [clip, effect] : effects)
        Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::PlayMusic(int source, std::string_view clip) {
    try {
        // The file is opened and checked before the lock is taken. The new source starts unpaused
        // at volume 0, so it is silent until SetMusicVolume raises it.
        ReplaceMusic(source, {MusicStream(FileOf(clip))});
    } catch (const std::runtime_error& error) {
        WarnUnplayable(clip, error);
        // The source's previous music ends as well when the new clip fails.
        StopMusic(source);
    }
}

void SdlAudioDevice::StopMusic(int source) {
    ReplaceMusic(source, {});
}

void SdlAudioDevice::SetMusicPaused(int source, bool paused) {
    const std::lock_guard lock(musicMutex);
    music.at(source).paused = paused;
}

void SdlAudioDevice::SetMusicVolume(int source, float volume) {
    const std::lock_guard lock(musicMutex);
    music.at(source).volume = std::clamp(volume, 0.f, 1.f);
}

void SdlAudioDevice::PlayEffect(int source, std::string_view clip, float volume) {
    PlayOnChannel(source, Effect(clip), volume, 0.f);
}

bool SdlAudioDevice::IsEffectPlaying(int source) const {
    return Mix_Playing(source) != 0;
}

// Takes an idle channel of the group, or cuts off the one that has played longest when all six are
// busy. The floor at EffectSources keeps a -1, which means that none is playing, from reaching
// Mix_HaltChannel, where it would stop every channel.
void SdlAudioDevice::PlayOneShot(std::string_view clip, float volume, float pan) {
    const int oldest = Mix_GroupOldest(OneShotGroup);
    const int idle = Mix_GroupAvailable(OneShotGroup);
    PlayOnChannel(idle >= 0 ? idle : std::max(oldest, EffectSources), Effect(clip), volume, pan);
}

void SdlAudioDevice::MixMusic(std::span<std::int16_t> output) {
    // Held while the streams decode, so a setter may wait for the buffer to be filled.
    const std::lock_guard lock(musicMutex);
    for (auto& source : music)
        if (source.stream && !source.paused)
            source.stream->MixInto(output, source.volume * Limiter::MixLevel);
}

// The old stream is closed after the lock is released, so that the audio thread never waits on a file.
void SdlAudioDevice::ReplaceMusic(int source, Music next) {
    const std::lock_guard lock(musicMutex);
    // Now next holds the old stream; being a parameter, it outlives the local lock.
    std::swap(music.at(source), next);
}

Mix_Chunk* SdlAudioDevice::Effect(std::string_view clip) {
    // The entry goes in as null before loading, so a failed clip stays null and later calls return
    // it without another try.
    const auto [entry, isNew] = effects.try_emplace(std::string(clip));
    if (!isNew) return entry->second;
    try {
        entry->second = Mix_LoadWAV(FileOf(clip).c_str());
        if (!entry->second) throw std::runtime_error(Mix_GetError());
    } catch (const std::runtime_error& error) {
        WarnUnplayable(clip, error);
    }
    return entry->second;
}

} // namespace tessivar
