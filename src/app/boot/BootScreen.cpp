/*
 * Prepares the services that outlive the Boot scene, and shows a notice when the version check
 * stops the game. Awake adds the persistent objects first and only then subscribes to
 * VersionChecker, whose result drives ShowVersionNotice. The notice picks its texts and buttons
 * from that result.
 */
#include "app/boot/BootScreen.h"

#include <QLocale>

#include "app/boot/AppRoot.h"
#include "backend/config/VersionChecker.h"
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SceneManager.h"
#include "ui/scene/FontSwitcher.h"
#include "ui/scene/SceneHost.h"

namespace tessivar {
namespace {

// For the screens that come before the player's own choice.
GameLanguage SystemLanguage() {
    return QLocale::system().language() == QLocale::Korean ? GameLanguage::Ko : GameLanguage::En;
}

} // namespace

void BootScreen::Awake() {
    // An existing root means that a former boot screen has added all of these; adding them again
    // would duplicate objects that outlive the scene.
    if (!AppRoot::I()) {
        auto& lasting = SceneManager::Current().Persistent();
        lasting.Add<LocaleManager>(SystemLanguage());
        lasting.Add<FontSwitcher>();
        lasting.Add<AppRoot>();
        SceneHost::Current().AddPersistent("Meta", "SavingNotice");
        SceneHost::Current().AddPersistent("Routing", "FadeOverlay");
    }
    VersionChecker::Instance().OnVersionChecked.Subscribe(*this, &BootScreen::ShowVersionNotice);
    storeButton.OnClick(*this, [] { VersionChecker::Instance().OpenStore(); });
    quitButton.OnClick(*this, Application::Quit);
}

void BootScreen::ShowVersionNotice(VersionCheckResult result) {
    const bool mustUpdate = result == VersionCheckResult::ForceUpdate;
    // Only a forced update or maintenance opens the notice; for other results it is left as it is.
    if (!mustUpdate && result != VersionCheckResult::Maintenance) return;

    const auto& version = VersionChecker::Instance();
    const auto& message = mustUpdate ? version.UpdateMessage() : version.MaintenanceMessage();
    noticeTitle.SetKey(mustUpdate ? "boot.update.title" : "boot.maintenance.title");
    noticeText.SetText(message.empty() ? Loc::Get(mustUpdate ? "boot.update.text" : "boot.maintenance.text")
                                       : message);
    storeButton.SetKey("boot.update.open_store");
    // Maintenance, or an update without a store address, hides this button, as there is nothing to
    // open.
    storeButton.SetActive(mustUpdate && !version.StoreUrl().empty());
    quitButton.SetKey("boot.quit");
    notice.SetActive(true);
}

} // namespace tessivar
