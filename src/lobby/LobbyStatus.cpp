#include "lobby/LobbyStatus.h"

#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr float NoticeSeconds = 4;
constexpr float NoticeFadeSeconds = 0.4f;

} // namespace

void LobbyStatus::SetStatus(const std::string& text) {
    Log::Info("[LobbyUI] {0}", text);
    SetMessage(ToQt(text));
    noticeFade.Kill();
    notice.SetAlpha(1);
    noticeFade = Tween(notice.Alpha(), 0, NoticeFadeSeconds).SetDelay(NoticeSeconds).Unscaled();
}

void LobbyStatus::Fail(const std::string& text) {
    SetStatus(text);
    SetBusy(false);
    HideLoadingPanel();
}

void LobbyStatus::ShowLoadingPanel(const std::string& reason) {
    SetMessage(ToQt(reason));
    noticeFade.Kill();
    notice.SetAlpha(0);
    loadingPanel.SetActive(true);
}

} // namespace tessivar
