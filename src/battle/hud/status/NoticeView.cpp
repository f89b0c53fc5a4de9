/*
 * Plays the toast and the turn banner as coroutines that fade a widget in, hold it, fade it out
 * and deactivate it. Each has its own handle, so both can be on screen together.
 */
#include "battle/hud/status/NoticeView.h"

#include "content/audio/AudioManager.h"

namespace tessivar {
namespace {

// A hold of 0 or less is raised to this, so the toast is still held briefly between its fades.
constexpr float ShortestToast = 0.05f;

} // namespace

void NoticeView::ShowToast(std::string_view message, float seconds) {
    toastCo.Stop();
    // The text is copied into a string because the routine outlives this call, and the caller's
    // view may not.
    toastCo = StartRoutine(ToastCo(std::string(message), seconds));
}

void NoticeView::ShowTurnNotification(bool isMyTurn) {
    if (isMyTurn) AudioManager::Play(SFXType::TurnStart);
    turnNotificationCo.Stop();
    turnNotificationCo = StartRoutine(TurnNotificationCo(isMyTurn));
}

Routine NoticeView::ToastCo(std::string msg, float seconds) {
    toast.SetActive(true);
    toast.SetText(msg);
    co_await FadeCanvasGroup(toast, 0, 1, toastFadeIn);
    co_await RealSeconds(std::max(seconds, ShortestToast));
    co_await FadeCanvasGroup(toast, 1, 0, toastFadeOut);
    toast.SetActive(false);
}

Routine NoticeView::TurnNotificationCo(bool isMyTurn) {
    SetAnnouncesMyTurn(isMyTurn);
    banner.SetActive(true);
    co_await FadeCanvasGroup(banner, 0, 1, toastFadeIn);
    co_await RealSeconds(turnNotificationDuration);
    co_await FadeCanvasGroup(banner, 1, 0, toastFadeOut);
    banner.SetActive(false);
}

// On real time, in even steps.
Routine NoticeView::FadeCanvasGroup(Widget group, float from, float to, float duration) {
    if (!group) co_return;
    // A tween left by a replaced routine could otherwise go on writing the alpha against the new
    // fade.
    group.KillTweens();
    group.SetAlpha(from);
    if (duration > 0) co_await Tween(group.Alpha(), to, duration).SetEase(Ease::Linear).Unscaled();
    group.SetAlpha(to);
}

} // namespace tessivar
