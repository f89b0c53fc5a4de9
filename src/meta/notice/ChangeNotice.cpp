/*
 * Shows one label for the state of a player's change, driven by two events of the user data
 * manager. An unconfirmed change keeps the label up; a settled one replaces the text, holds it and
 * fades it out.
 */
#include "meta/notice/ChangeNotice.h"

#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"

namespace tessivar {

void ChangeNotice::OnEnable() {
    noticeText.SetActive(false);
    auto* player = UserDataManager::Find();
    if (!player) return;
    player->OnChangeUnconfirmed.Subscribe(WhileEnabled(), [this] { ShowUnconfirmed(); });
    player->OnChangeSettled.Subscribe(WhileEnabled(), [this](bool stored) { ShowSettled(stored); });
}

void ChangeNotice::ShowUnconfirmed() {
    Log::Info("[ChangeNotice] The change is not confirmed yet");
    // A fade left from an earlier result would go on to dim and hide this notice, so it is stopped
    // and the alpha restored.
    fade.Kill();
    noticeText.SetKey("saving.unconfirmed");
    noticeText.SetAlpha(1);
    noticeText.SetActive(true);
}

void ChangeNotice::ShowSettled(bool stored) {
    Log::Info("[ChangeNotice] The change is {0}", stored ? "stored" : "not stored");
    fade.Kill();
    noticeText.SetKey(stored ? "saving.stored" : "saving.not_stored");
    noticeText.SetAlpha(1);
    noticeText.SetActive(true);
    // With the default settings the text holds for 4 seconds and fades over 0.4. The label is
    // deactivated only at the end.
    fade = Tween(noticeText.Alpha(), 0, fadeSeconds)
               .SetDelay(settledHoldSeconds)
               .Unscaled()
               .OnComplete(*this, [this] { noticeText.SetActive(false); });
}

} // namespace tessivar
