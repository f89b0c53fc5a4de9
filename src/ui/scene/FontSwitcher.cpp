/*
 * Walks the item tree of the stage's window and writes the current locale's font family to the
 * texts it finds. Starting, a change of locale and a scene load all lead to the same full walk,
 * which keeps no record of earlier ones: a text that already has the family is written and counted
 * again.
 */
#include "ui/scene/FontSwitcher.h"

#include <functional>

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include "content/text/LocaleFontConfig.h"
#include "content/text/LocaleManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "ui/scene/LocalizedFont.h"
#include "ui/scene/SceneHost.h"
#include "ui/scene/Stage.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

// Matched by class name, as these are private classes of Qt Quick. `inherits` also accepts types
// built on them.
bool IsText(const QQuickItem& item) {
    return item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

// The texts in an item's tree, parents first.
void ForEachText(QQuickItem& item, bool includeHidden, const std::function<void(QQuickItem&)>& visit) {
    // A hidden item ends the walk for its whole branch. No visible text is missed, as Qt Quick
    // counts the children of a hidden item as hidden too.
    if (!includeHidden && !item.isVisible()) return;
    if (IsText(item)) visit(item);
    for (auto* child : item.childItems())
        ForEachText(*child, includeHidden, visit);
}

} // namespace

int FontSwitcher::SwitchAllFonts() const {
    const auto* config = LocaleFontConfig::Instance();
    if (!config) {
        Log::Warning("[FontSwitcher] LocaleFontConfig not found");
        return 0;
    }
    const auto family = ToQt(config->GetCurrentFont());
    if (family.isEmpty()) return 0;

    int switched = 0;
    const auto setFont = [&](QQuickItem& text) {
        if (skipLocalizedFont && TextCompanion::FindOn<LocalizedFont>(text)) return;
        // The item's whole font is read, changed and written back, so its size, weight and style
        // are kept.
        auto font = text.property("font").value<QFont>();
        font.setFamily(family);
        text.setProperty("font", font);
        ++switched;
    };
    // The whole window: both layers of scenes, and the overlay that open pop-ups stand in.
    if (auto* host = SceneHost::Find(); host && host->GetStage().SceneLayer().window())
        ForEachText(*host->GetStage().SceneLayer().window()->contentItem(), includeInactive, setFont);
    // This is logged with a count of 0 when there is no host or no window to walk.
    Log::Info("[FontSwitcher] Switched {0} texts to {1}", switched, config->GetCurrentFont());
    return switched;
}

void FontSwitcher::OnEnable() {
    LocaleManager::OnLocaleChanged().Subscribe(WhileEnabled(), [this] { SwitchAllFonts(); });
    SceneManager::Current().OnSceneLoaded.Subscribe(
        WhileEnabled(), [this](const std::string&) { WhileEnabled().StartRoutine(SwitchAfterLoad()); });
}

Routine FontSwitcher::SwitchAfterLoad() {
    co_await NextFrame();
    SwitchAllFonts();
}

} // namespace tessivar
