/*
 * Drives the black overlay with one tween at a time. A finished fade settles the overlay's state
 * before it calls back, and a scene that loads while the overlay is black starts the fade-in.
 */
#include "routing/SceneTransitionManager.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"

namespace tessivar {

void SceneTransitionManager::Awake() {
    if (!ClaimInstance(this)) return;
    SetClearImmediate();
    SceneManager::Current().OnSceneLoaded.Subscribe(*this, [this](const std::string& scene) {
        if (!black) return;
        Log::Info("[SceneTransition] Auto FadeIn for scene: {0}", scene);
        FadeIn();
    });
}

void SceneTransitionManager::Fade(bool toBlack, float seconds, std::function<void()> onComplete) {
    currentFade.Kill();
    overlay.SetActive(true);
    currentFade = Tween(overlay.Alpha(), toBlack ? 1.f : 0.f, seconds).SetEase(Ease::Linear).Unscaled();
    currentFade.OnComplete(*this, [this, toBlack, onComplete = std::move(onComplete)] {
        // Settling comes first, so that a scene loaded by `onComplete` already finds `black` set
        // and is faded in.
        Settle(toBlack);
        if (onComplete) onComplete();
    });
}

void SceneTransitionManager::Settle(bool asBlack) {
    currentFade.Kill();
    black = asBlack;
    overlay.SetAlpha(black ? 1 : 0);
    overlay.SetActive(black);
}

} // namespace tessivar
