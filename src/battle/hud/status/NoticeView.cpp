#include "battle/hud/status/NoticeView.h"

#include "content/audio/AudioManager.h"

namespace tessivar {
namespace {

constexpr float ShortestToast = 0.05f;

} // namespace

void NoticeView::ShowToast(std::string_view message, float seconds) {
    toast.SetText(message);
    toastCo.Stop();
    toastCo = StartRoutine(FlashCo(toast, std::max(seconds, ShortestToast)));
}

void NoticeView::ShowTurnNotification(bool isMyTurn) {
    if (isMyTurn) AudioManager::Play(SFXType::TurnStart);
    SetAnnouncesMyTurn(isMyTurn);
    turnNotificationCo.Stop();
    turnNotificationCo = StartRoutine(FlashCo(banner, turnNotificationDuration));
}

Routine NoticeView::FlashCo(Widget notice, float seconds) {
    notice.KillTweens();
    notice.SetAlpha(0);
    notice.SetActive(true);
    co_await Tween(notice.Alpha(), 1, toastFadeIn).SetEase(Ease::Linear).Unscaled();
    co_await RealSeconds(seconds);
    co_await Tween(notice.Alpha(), 0, toastFadeOut).SetEase(Ease::Linear).Unscaled();
    notice.SetActive(false);
}

} // namespace tessivar
