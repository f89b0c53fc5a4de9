/*
 * Drives the lobby's status line and loading cover. It stores functions that compose the messages,
 * not finished strings, so that both can be worded again when the language changes.
 */
#include "lobby/LobbyStatus.h"

#include "content/text/LocaleManager.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

std::string Compose(const StatusText& text) {
    // Calling an empty std::function would throw, and an empty one is how "no message" is passed.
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
    // Cover gets its copy first, because the next line moves the text away.
    if (loadingPanel.IsActiveSelf()) Cover(text);
    shown = std::move(text);
    SetMessage(ToQt(Compose(shown)));
}

void LobbyStatus::Cover(StatusText text) {
    covered = std::move(text);
    SetCoverMessage(ToQt(Compose(covered)));
}

void LobbyStatus::Reveal() {
    notice.SetAlpha(message.isEmpty() ? 0 : 1);
}

void LobbyStatus::SetStatus(StatusText text) {
    Show(std::move(text));
    Log::Info("[LobbyUI] {0}", FromQt(message));
    Reveal();
}

void LobbyStatus::Fail(StatusText text) {
    SetStatus(std::move(text));
    SetBusy(false);
    HideLoadingPanel();
}

void LobbyStatus::ShowLoadingPanel(StatusText reason) {
    Cover(std::move(reason));
    notice.SetAlpha(0);
    loadingPanel.SetActive(true);
}

void LobbyStatus::HideLoadingPanel() {
    // Without this return, a call with the cover already down would still clear the cover text and
    // reset the notice.
    if (!loadingPanel.IsActiveSelf()) return;
    loadingPanel.SetActive(false);
    Cover({});
    Reveal();
}

} // namespace tessivar
