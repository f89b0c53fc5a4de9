/*
 * Alternates between two sources, each with a state, a share of the volume and at most one fade of
 * its own. A cross-fade sends the active source towards share 0 and the other towards 1; a
 * finished fade-out stops its source.
 */
#include "content/audio/MusicPlayer.h"

namespace tessivar {

void MusicPlayer::CrossFadeTo(std::string_view clip, float seconds) {
    FadeOutSource(active, seconds);
    // The switch works only with two sources, and must follow the fade-out, which is meant for the
    // old one.
    active = 1 - active;
    sources[active].state = State::Playing;
    sources[active].share = 0.f;
    AudioDevice::Current().PlayMusic(active, clip);
    Fade(active, 1.f, seconds);
}

void MusicPlayer::FadeOut(float seconds) {
    for (int index = 0; index < AudioDevice::MusicSources; ++index)
        FadeOutSource(index, seconds);
}

void MusicPlayer::Pause() {
    // Fades are not paused, so a source on its way out still reaches its end and is stopped.
    for (int index = 0; index < AudioDevice::MusicSources; ++index)
        SetPaused(index, true);
}

void MusicPlayer::Resume() {
    SetPaused(active, false);
}

void MusicPlayer::Stop() {
    for (int index = 0; index < AudioDevice::MusicSources; ++index)
        StopSource(index);
}

void MusicPlayer::SetVolume(float value) {
    volume = value;
    for (int index = 0; index < AudioDevice::MusicSources; ++index)
        ApplyVolume(index);
}

Tween MusicPlayer::Fade(int index, float share, float seconds) {
    auto& source = sources[index];
    // In quick cross-fades the source may still be fading out; left alive, that fade would stop
    // the new clip when it ended.
    source.fade.Kill();
    const auto property = Field(owner, source.share, [this, index] { ApplyVolume(index); });
    return source.fade = Tween(property, share, seconds).Unscaled();
}

void MusicPlayer::FadeOutSource(int index, float seconds) {
    if (sources[index].state == State::Playing)
        Fade(index, 0.f, seconds).OnComplete(owner, [this, index] { StopSource(index); });
    else
        StopSource(index);
}

void MusicPlayer::StopSource(int index) {
    auto& source = sources[index];
    source.fade.Kill();
    if (std::exchange(source.state, State::Stopped) != State::Stopped)
        AudioDevice::Current().StopMusic(index);
}

void MusicPlayer::SetPaused(int index, bool paused) {
    if (sources[index].state == State::Stopped) return;
    sources[index].state = paused ? State::Paused : State::Playing;
    AudioDevice::Current().SetMusicPaused(index, paused);
}

void MusicPlayer::ApplyVolume(int index) const {
    // A share of 0.5 at volume 0.7 gives 0.35.
    AudioDevice::Current().SetMusicVolume(index, sources[index].share * volume);
}

} // namespace tessivar
