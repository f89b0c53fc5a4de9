/*
 * Fills in the title screen's labels, starts its pulsing prompt and music, and goes to the lobby
 * on the first accepted touch.
 */
#include "app/title/TitleScreenController.h"

#include "content/audio/AudioManager.h"
#include "content/text/Loc.h"
#include "platform/runtime/Application.h"
#include "routing/SceneRouter.h"
#include "ui/widgets/PointerArea.h"

namespace tessivar {

void TitleScreenController::Start() {
    versionText.SetText("v" + std::string(Application::Version()));
    seasonBadgeText.SetText(Loc::Get("title.season"));
    // With the default settings the alpha moves to 0.3 in 1.2 seconds and back again, without end,
    // until AcceptTouch kills the tween.
    pulseTween = Tween(touchToStartText.Alpha(), pulseMinAlpha, pulseDuration)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(Tween::Forever, LoopType::Yoyo);
    touchArea->OnPressed.Subscribe(*this, [this] { AcceptTouch(); });
    AudioManager::Play(BGMType::MainMenu);
}

void TitleScreenController::AcceptTouch() {
    // Later touches stop here, so the lobby is requested only once.
    if (std::exchange(isTransitioning, true)) return;
    pulseTween.Kill();
    AudioManager::Play(SFXType::ButtonClick);
    SceneRouter::Instance().LoadLobby();
}

} // namespace tessivar
