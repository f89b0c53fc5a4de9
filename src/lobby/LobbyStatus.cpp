#include "lobby/LobbyStatus.h"

#include "content/text/LocaleManager.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr float NoticeSeconds = 4;
constexpr float NoticeFadeSeconds = 0.4f;

} // namespace

void LobbyStatus::Awake() {
    LocaleManager::OnLocaleChanged().Subscribe(*this, [this] { SetMessage(ToQt(shown ? shown() : "")); });
}

void LobbyStatus::Show(StatusText text) {
    shown = std::move(text);
    SetMessage(ToQt(shown ? shown() : ""));
}

void LobbyStatus::SetStatus(StatusText text) {
    Show(std::move(text));
    Log::Info("[LobbyUI] {0}", FromQt(message));
    noticeFade.Kill();
    notice.SetAlpha(1);
    noticeFade = Tween(notice.Alpha(), 0, NoticeFadeSeconds).SetDelay(NoticeSeconds).Unscaled();
}

void LobbyStatus::Fail(StatusText text) {
    SetStatus(std::move(text));
    SetBusy(false);
    HideLoadingPanel();
}

void LobbyStatus::ShowLoadingPanel(StatusText reason) {
    Show(std::move(reason));
    noticeFade.Kill();
    notice.SetAlpha(0);
    loadingPanel.SetActive(true);
}

} // namespace tessivar
