/*
 * Drives the audio manager against a fake device that records clips, volumes and pauses, so the
 * tests can ask what a player would hear. Requests go in through the static Play calls or the
 * manager's own methods, the runtime's clock is advanced to let fades progress, and the device's
 * records are compared at the end. Later tests cover scene triggers, play without a manager, saved
 * settings and the sound library file.
 */
#include "content/audio/AudioManager.h"

#include "content/audio/AudioDevice.h"
#include "content/audio/SceneAudioTrigger.h"
#include "platform/runtime/Math.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;

// Remembers what would be heard. An effect plays until a test ends it.
struct ListeningDevice : AudioDevice {
    struct Source {
        std::string clip;
        float volume = 0.f;
        bool paused = false;
    };

    // Assigning a whole Source also resets the volume to 0 and lifts the pause, so a started track
    // is silent here until SetMusicVolume follows.
    void PlayMusic(int source, std::string_view clip) override {
        music.at(source) = {std::string(clip)};
        ++musicStarts;
    }
    void StopMusic(int source) override { music.at(source) = {}; }
    void SetMusicPaused(int source, bool paused) override { music.at(source).paused = paused; }
    void SetMusicVolume(int source, float volume) override { music.at(source).volume = volume; }
    void PlayEffect(int source, std::string_view clip, float volume) override {
        effects.at(source) = {std::string(clip), volume};
    }
    // An empty clip stands for an idle source, which is why a test frees one by assigning {} to
    // it.
    bool IsEffectPlaying(int source) const override { return !effects.at(source).clip.empty(); }
    void PlayOneShot(std::string_view, float, float pan) override { oneShotPans.push_back(pan); }

    // Paused sources are left out, but a muted track stays in with volume 0. The map is keyed by
    // clip, so two sources playing the same clip would show as one entry.
    std::map<std::string, float> Playing() const {
        std::map<std::string, float> volumes;
        for (const auto& source : music)
            if (!source.clip.empty() && !source.paused) volumes[source.clip] = source.volume;
        return volumes;
    }

    std::array<Source, MusicSources> music;
    std::array<Source, EffectSources> effects;
    std::vector<float> oneShotPans;
    int musicStarts = 0;
};

class AudioManagerTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so the manager already exists when the
    // device is provided. The device is declared ahead of the runtime and therefore outlives it.
    AudioManagerTest() { runtime.services.Provide<AudioDevice>(runtime.root, device); }

    ListeningDevice device;
    TestRuntime runtime;
    // The library is kept sparse on purpose of the tests: BattleIntense, Block and CardSpell have
    // no clip here and are expected to fall back to battle, hit and play.
    AudioManager& audio = runtime.scenes.Persistent().Add<AudioManager>(
        SoundLibrarySO{{{BGMType::MainMenu, "menu"}, {BGMType::Battle, "battle"}},
                       {{SFXType::Hit, "hit"}, {SFXType::CardPlay, "play"}}});
};

TEST_F(AudioManagerTest, ANewTrackFadesInOverTheOldOne) {
    AudioManager::Play(BGMType::MainMenu, 0);
    runtime.Step();
    AudioManager::Play(BGMType::BattleIntense);
    runtime.RunFor(0.5);
    auto midway = device.Playing();
    EXPECT_GT(midway["menu"], 0.f);
    EXPECT_GT(midway["battle"], 0.f);
    // The two fades are complementary: their volumes add up to the full music volume of 0.7 at the
    // halfway point.
    EXPECT_FLOAT_EQ(midway["menu"] + midway["battle"], 0.7f);

    // Asking for the current track again must not restart it, and Victory, which has no clip, must
    // leave it playing. Hence two starts in all, not three or four.
    AudioManager::Play(BGMType::BattleIntense);
    AudioManager::Play(BGMType::Victory);
    runtime.RunFor(0.5);
    EXPECT_THAT(device.Playing(), ElementsAre(Pair("battle", FloatEq(0.7f))));
    EXPECT_EQ(device.musicStarts, 2);
    EXPECT_EQ(audio.CurrentBGM(), BGMType::BattleIntense);
    EXPECT_THAT(runtime.warnings, ElementsAre("[AudioManager] BGM clip not found: Victory"));
    // Two tracks have started, each on the other source.
    EXPECT_EQ(audio.GetActiveBGMSource(), 0);
    EXPECT_EQ(audio.GetInactiveBGMSource(), 1);
    EXPECT_EQ(device.music[0].clip, "battle");
}

TEST_F(AudioManagerTest, FadesFollowTheVolumeAndTheMute) {
    audio.PlayBGM(BGMType::MainMenu);
    runtime.RunFor(0.2);
    // Muting in the middle of a fade has to hold to its end: the fade finishes at 0 rather than
    // climbing back to the set volume.
    audio.SetBGMMuted(true);
    runtime.RunFor(1);
    EXPECT_THAT(device.Playing(), ElementsAre(Pair("menu", 0.f)));

    audio.PlayBGM(BGMType::Battle);
    runtime.RunFor(0.2);
    audio.ToggleBGMMute();
    audio.SetBGMVolume(0.4f);
    runtime.RunFor(1);
    EXPECT_THAT(device.Playing(), ElementsAre(Pair("battle", FloatEq(0.4f))));
}

TEST_F(AudioManagerTest, StoppingDuringACrossFadeStopsBothTracks) {
    audio.PlayBGM(BGMType::MainMenu, 0);
    audio.PlayBGM(BGMType::Battle, 5);
    runtime.RunFor(0.2);
    // Only 0.2 of the 5 seconds have passed, so both tracks are still sounding and both must be
    // gone once the 0.5 second fade ends.
    audio.PlayBGM(BGMType::None, 0.5f);
    runtime.RunFor(0.5);
    EXPECT_THAT(device.Playing(), IsEmpty());
    EXPECT_EQ(audio.CurrentBGM(), BGMType::None);
}

TEST_F(AudioManagerTest, AnEarlierFadeOutDoesNotStopATrackThatReusesItsSource) {
    audio.PlayBGM(BGMType::MainMenu, 0);
    audio.PlayBGM(BGMType::Battle);
    runtime.RunFor(0.5);
    // The menu track comes back while its old fade-out is still running. If that fade were left to
    // finish, it would stop the source the new track now uses.
    audio.PlayBGM(BGMType::MainMenu);
    runtime.RunFor(2);
    EXPECT_THAT(device.Playing(), ElementsAre(Pair("menu", FloatEq(0.7f))));
}

TEST_F(AudioManagerTest, PausedMusicResumesRestartsOrStaysStopped) {
    audio.PlayBGM(BGMType::Battle, 0);
    audio.PauseBGM();
    // A cross-fade to the track that is already current does not lift the pause, whereas PlayBGM
    // below starts it afresh and raises the count to 2.
    audio.CrossFadeBGM(BGMType::Battle);
    EXPECT_THAT(device.Playing(), IsEmpty());
    audio.ResumeBGM();
    EXPECT_EQ(device.Playing().size(), 1u);

    audio.PauseBGM();
    audio.PlayBGM(BGMType::Battle);
    EXPECT_EQ(device.musicStarts, 2);

    audio.PauseBGM();
    audio.StopBGM();
    audio.ResumeBGM();
    EXPECT_THAT(device.Playing(), IsEmpty());
}

TEST_F(AudioManagerTest, EffectsTakeIdleSourcesInRotationAndThenTheNextBusyOne) {
    audio.SetSFXVolume(0.5f);
    for (int played = 0; played < AudioDevice::EffectSources; ++played)
        AudioManager::Play(SFXType::Block, 0.5f);
    EXPECT_EQ(device.effects[9].clip, "hit");
    // The set volume and the volume of the call multiply: 0.5 × 0.5 = 0.25.
    EXPECT_EQ(device.effects[9].volume, 0.25f);

    // All sources are busy, so this takes over source 0, the next in turn. Source 6 is then freed,
    // and the following cue skips the busy ones from 1 to 5 to reach it.
    audio.PlaySFXClip("eleventh");
    device.effects[6] = {};
    audio.PlaySFX(SFXType::CardSpell);
    // Reward has no clip and so must not use up a turn, which is why "last" lands on source 7 and
    // not 8.
    audio.PlaySFX(SFXType::Reward);
    audio.PlaySFXClip("last");
    EXPECT_EQ(device.effects[0].clip, "eleventh");
    EXPECT_EQ(device.effects[6].clip, "play");
    EXPECT_EQ(device.effects[7].clip, "last");
}

TEST_F(AudioManagerTest, MutedEffectsDoNotStart) {
    const auto playEveryWay = [&] {
        audio.PlaySFX(SFXType::Hit);
        audio.PlaySFXClip("clip");
        audio.PlaySFXOneShot(SFXType::Hit);
        audio.PlaySFXAtPosition(SFXType::Hit, {-50, 0, 0});
    };
    audio.SetSFXMuted(true);
    playEveryWay();
    EXPECT_FALSE(device.IsEffectPlaying(0));
    audio.ToggleSFXMute();
    playEveryWay();
    // Exactly two pans also prove that the muted round sent no one-shots. The position at x = -50
    // comes out as -1, the left end.
    EXPECT_THAT(device.oneShotPans, ElementsAre(0.f, -1.f));
}

TEST_F(AudioManagerTest, ScenesWithTheSameMusicDoNotInterruptIt) {
    auto& scene = runtime.scenes.Active();
    scene.Add<SceneAudioTrigger>(BGMType::MainMenu);
    runtime.Step();
    scene.Clear();

    auto& trigger = scene.Add<SceneAudioTrigger>(BGMType::MainMenu);
    trigger.sfxOnEnter = SFXType::Hit;
    trigger.stopOnDestroy = true;
    // The trigger acts during the step, so the fields set after Add still count.
    runtime.Step();
    EXPECT_EQ(device.musicStarts, 1);
    EXPECT_EQ(device.effects[0].clip, "hit");

    scene.Clear();
    runtime.RunFor(0.5);
    EXPECT_THAT(device.Playing(), IsEmpty());
}

TEST(AudioManagerAbsentTest, CuesAndScenesAreSilentAndMakeNoManager) {
    TestRuntime runtime;
    auto& trigger = runtime.scenes.Active().Add<SceneAudioTrigger>(BGMType::MainMenu);
    trigger.sfxOnEnter = SFXType::Hit;
    trigger.stopOnDestroy = true;
    runtime.Step();
    AudioManager::Play(SFXType::CardPlay);
    AudioManager::Stop();
    runtime.scenes.Active().Clear();
    EXPECT_EQ(AudioManager::Find(), nullptr);
    EXPECT_THAT(runtime.warnings, IsEmpty());
}

TEST(AudioSettingsTest, AreClampedAndSavedAtOnce) {
    const TemporaryFolder folder;
    TestRuntime first(1, folder.Path());
    first.scenes.Persistent().Add<AudioManager>();
    AudioManager::Instance().SetBGMVolume(1.5f);
    AudioManager::Instance().SetSFXVolume(-1.f);
    AudioManager::Instance().SetAllMuted(true);

    // The first runtime is still alive here, so the values can only be read back if each setter
    // wrote them at once instead of at shutdown.
    TestRuntime second(1, folder.Path());
    const auto& audio = second.scenes.Persistent().Add<AudioManager>();
    EXPECT_EQ(audio.BGMVolume(), 1.f);
    EXPECT_EQ(audio.SFXVolume(), 0.f);
    EXPECT_TRUE(audio.IsBGMMuted() && audio.IsSFXMuted());
}

TEST(SoundLibraryTest, EveryTrackAndCueHasAFileOfItsOwn) {
    const TestRuntime runtime;
    const auto library = SoundLibrarySO::Shipped();
    ASSERT_TRUE(library);
    const auto expectClips = [&]<typename Type>(const std::map<Type, std::string>& clips) {
        for (const auto& [value, name] : EnumNames::Of<Type, 1, 999>().Entries()) {
            // The map is searched directly, so a clip borrowed from a related type does not count
            // as present.
            const auto clip = clips.find(static_cast<Type>(value));
            EXPECT_TRUE(clip != clips.end() && runtime.assets.Exists(clip->second + ".ogg")) << name;
        }
    };
    expectClips(library->music);
    expectClips(library->effects);
}

TEST(SoundLibraryTest, AMalformedOneIsNamedAndLeavesTheGameSilent) {
    TestRuntime runtime;
    runtime.assets.Put("Audio/SoundLibrary.json", R"({"sfxHitt": "Audio/Effects/Hit"})");
    runtime.scenes.Persistent().Add<AudioManager>();
    AudioManager::Play(BGMType::Battle);
    EXPECT_TRUE(runtime.Logged("Audio/SoundLibrary.json: 'sfxHitt' names no track or cue"));
    EXPECT_EQ(AudioManager::Instance().CurrentBGM(), BGMType::None);
}

} // namespace
} // namespace tessivar
