#include "lobby/LobbyStatus.h"

#include "content/text/LocaleManager.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr float NoticeSeconds = 4;
constexpr float NoticeFadeSeconds = 0.4f;

std::string Compose(const StatusText& text) {
    return text ? text() : "";
}

} // namespace

void LobbyStatus::Awake() {
    LocaleManager::OnLocaleChanged().Subscribe(*this, [this] {
        SetMessage(ToQt(Compose(shown)));
        SetCoverMessage(ToQt(Compose(covered)));
    });
}

void LobbyStatus::Show(StatusText text) {
    if (loadingPanel.IsActiveSelf()) Cover(text);
    shown = std::move(text);
    SetMessage(ToQt(Compose(shown)));
}

void LobbyStatus::Cover(StatusText text) {
    covered = std::move(text);
    SetCoverMessage(ToQt(Compose(covered)));
}

void LobbyStatus::Flash() {
    noticeFade.Kill();
    notice.SetAlpha(1);
    noticeFade = Tween(notice.Alpha(), 0, NoticeFadeSeconds).SetDelay(NoticeSeconds).Unscaled();
}

void LobbyStatus::SetStatus(StatusText text) {
    Show(std::move(text));
    Log::Info("[LobbyUI] {0}", FromQt(message));
    Flash();
}

void LobbyStatus::Fail(StatusText text) {
    SetStatus(std::move(text));
    SetBusy(false);
    HideLoadingPanel();
}

void LobbyStatus::ShowLoadingPanel(StatusText reason) {
    Cover(std::move(reason));
    noticeFade.Kill();
    notice.SetAlpha(0);
    loadingPanel.SetActive(true);
}

void LobbyStatus::HideLoadingPanel() {
    if (!loadingPanel.IsActiveSelf()) return;
    loadingPanel.SetActive(false);
    Cover({});
    if (!message.isEmpty()) Flash();
}

} // namespace tessivar
