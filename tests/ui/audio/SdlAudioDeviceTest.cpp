/*
 * Plays sounds through SdlAudioDevice and judges them by the samples that SDL writes to a file.
 * The fixture selects the disk driver through environment variables, so it must do so before a
 * test creates its device. Tests then read a stretch of new sound with Listen or the whole file
 * with Recording, and Peak reduces it to one loudness. The music stream test at the end opens no
 * device and mixes straight into its own buffer.
 */
#include "ui/audio/SdlAudioDevice.h"

#include "content/audio/AudioManager.h"
#include "platform/runtime/Files.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace tessivar {
namespace {

using Samples = std::vector<std::int16_t>;
// Samples of the channels are interleaved, so a second holds Rate samples for each channel.
constexpr std::size_t SamplesPerSecond = std::size_t{MusicStream::Rate} * MusicStream::Channels;

// Loudest sample of one channel, or 0 if there is none. Stepping by Channels stays on that side,
// and int holds the 32768 that the lowest 16-bit sample gives.
int Peak(std::span<const std::int16_t> samples, std::size_t channel = 0) {
    int peak = 0;
    for (auto at = channel; at < samples.size(); at += MusicStream::Channels)
        peak = std::max(peak, std::abs(samples[at]));
    return peak;
}

// SDL's disk driver writes to a file what the speakers would play.
class SdlAudioDeviceTest : public testing::Test {
protected:
    SdlAudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        // The pause between the driver's writes in milliseconds. Sound need not pass at the speed
        // of the clock, so Listen counts samples instead of time.
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }

    // What comes out over the next half second of sound, after letting `skipSeconds` pass.
    Samples Listen(std::size_t skipSeconds = 0) {
        // file_size throws if the file does not exist, so a device must have opened it before
        // Listen is called.
        const auto recorded = [&] { return std::filesystem::file_size(recording) / sizeof(std::int16_t); };
        const auto first = recorded() + skipSeconds * SamplesPerSecond;
        Samples samples(SamplesPerSecond / 2);
        // Waits until the file reaches past the wanted stretch, which also makes the read below
        // stay within it. The deadline turns a stalled device into an error instead of a hang.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             recorded() < first + samples.size(); std::this_thread::sleep_for(std::chrono::milliseconds(2)))
            if (std::chrono::steady_clock::now() > end)
                throw std::runtime_error("The disk driver recorded " + std::to_string(recorded()) + " of " +
                                         std::to_string(first + samples.size()) + " samples in 20 s");
        std::memcpy(samples.data(), ReadFile(recording)->data() + first * sizeof(std::int16_t),
                    samples.size() * sizeof(std::int16_t));
        return samples;
    }

    // Everything recorded, up to half a second from now.
    Samples Recording() {
        // Called for its wait alone, so that sounds just started have time to reach the file.
        Listen();
        const auto bytes = *ReadFile(recording);
        Samples samples(bytes.size() / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

    // Comes first because the path below is built from it, and it is destroyed after the runtime.
    TemporaryFolder folder;
    std::string recording = folder.Path() + "/speakers.raw";
    TestRuntime runtime;
};

TEST_F(SdlAudioDeviceTest, MusicIsHeardUntilMutedPausedOrStopped) {
    SdlAudioDevice::Install();
    auto& audio = runtime.scenes.Persistent().Add<AudioManager>();
    // Skips a second of sound before listening, so that what was already on its way at the last
    // change is not counted.
    const auto isHeard = [&] {
        runtime.RunFor(1);
        return Peak(Listen(1)) > 0;
    };
    audio.PlayBGM(BGMType::Battle);
    EXPECT_TRUE(isHeard());
    audio.SetBGMMuted(true);
    EXPECT_FALSE(isHeard());
    audio.SetBGMMuted(false);
    // Muting is lifted first, so the silence that follows is due to the pause.
    audio.PauseBGM();
    EXPECT_FALSE(isHeard());
    audio.PlayBGM(BGMType::Victory);
    EXPECT_TRUE(isHeard());
    audio.StopBGM();
    EXPECT_FALSE(isHeard());
    EXPECT_THAT(runtime.warnings, testing::IsEmpty());
}

TEST_F(SdlAudioDeviceTest, AOneShotIsHeardOnItsSide) {
    SdlAudioDevice device;
    device.PlayOneShot("Audio/Effects/Hit", 1.f, -1.f);
    const auto heard = Recording();
    EXPECT_GT(Peak(heard, 0), 5000);
    EXPECT_EQ(Peak(heard, 1), 0);
}

TEST_F(SdlAudioDeviceTest, SoundsThatFallTogetherDoNotClip) {
    SdlAudioDevice device;
    for (int hit = 0; hit < 6; ++hit)
        device.PlayOneShot("Audio/Effects/Hit", 1.f, 0.f);
    const int peak = Peak(Recording());
    EXPECT_GT(peak, 10000);
    // Stays below 32767, where 16-bit samples would be cut off, while the lower bound shows that
    // the mix is still loud.
    EXPECT_LT(peak, 32000);
}

TEST_F(SdlAudioDeviceTest, EveryCueDecodesAndAMissingClipIsReportedOnce) {
    SdlAudioDevice device;
    const auto library = SoundLibrarySO::Shipped();
    for (const auto& [type, clip] : library->effects)
        device.PlayEffect(0, clip, 1.f);
    device.PlayEffect(1, "Audio/Nothing", 1.f);
    device.PlayEffect(1, "Audio/Nothing", 1.f);
    EXPECT_FALSE(device.IsEffectPlaying(1));
    EXPECT_GT(Peak(Recording()), 5000);
    // Exactly one warning for two requests, and none from the shipped clips played before.
    EXPECT_THAT(runtime.warnings, testing::ElementsAre(testing::HasSubstr("Audio/Nothing")));
}

TEST_F(SdlAudioDeviceTest, WithoutAnOutputTheGameGoesOnInSilence) {
    // Replaces the fixture's choice with a name that SDL has no driver for, so no output can be
    // opened.
    setenv("SDL_AUDIODRIVER", "none", 1);
    SdlAudioDevice::Install();
    EXPECT_THAT(runtime.warnings, testing::IsEmpty());
    runtime.scenes.Persistent().Add<AudioManager>();
    AudioManager::Play(BGMType::MainMenu);
    EXPECT_EQ(AudioManager::Instance().CurrentBGM(), BGMType::MainMenu);
}

TEST(MusicStreamTest, EveryTrackLastsAndLoopsWithoutAGapOrAClick) {
    const TestRuntime runtime;
    const auto library = SoundLibrarySO::Shipped();
    for (const auto& [type, clip] : library->music) {
        SCOPED_TRACE(clip);
        MusicStream stream(*runtime.assets.Locate(clip + ".ogg"));
        Samples played(80 * SamplesPerSecond);
        // An empty buffer must be accepted too.
        stream.MixInto({}, 1.f);
        stream.MixInto(played, 1.f);
        EXPECT_LT(Peak(played), 30000);

        // Looks for the place where the first 1000 samples come back exactly. The search starts 2
        // samples in, or it would find the beginning itself.
        const auto again =
            std::search(played.begin() + 2, played.end(), played.begin(), played.begin() + 1000);
        ASSERT_NE(again, played.end());
        EXPECT_GT(again - played.begin(), std::ptrdiff_t{45 * SamplesPerSecond});
        // Sound right up to the restart means that no silent gap precedes it.
        EXPECT_GT(Peak({again - 1000, again}), 200);
        // Two samples back is the previous one of the same channel; a large jump between them
        // would be heard as a click.
        EXPECT_LT(std::abs(again[0] - again[-2]), 1000);
    }
    EXPECT_THROW(MusicStream(*runtime.assets.Locate("Audio/SoundLibrary.json")), std::runtime_error);
}

} // namespace
} // namespace tessivar
