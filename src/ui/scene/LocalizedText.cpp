/*
 * Keeps an item's text in step with a localization key. Waking, enabling, a new key and a change
 * of locale all end in `Apply`, which looks the text up afresh.
 */
#include "ui/scene/LocalizedText.h"

#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

LocalizedText& LocalizedText::On(QQuickItem& item) {
    if (auto* own = FindOn<LocalizedText>(item)) return *own;
    auto* made = new LocalizedText(&item);
    // An item made with `new` gets no `componentComplete` from the QML engine, so it is woken by
    // hand.
    made->Wake();
    return *made;
}

void LocalizedText::SetKey(std::string key) {
    // The same key still writes the text again, which undoes a change made to it from elsewhere,
    // but the property has not changed and so nothing is signalled.
    if (key == localeKey) {
        Apply();
        return;
    }
    localeKey = std::move(key);
    Apply();
    Q_EMIT localeKeyChanged();
}

void LocalizedText::Apply() const {
    if (auto* item = TextItem(); item && !localeKey.empty())
        item->setProperty("text", ToQt(Loc::Get(localeKey)));
}

void LocalizedText::OnEnable() {
    LocaleManager::OnLocaleChanged().Subscribe(WhileEnabled(), [this] { Apply(); });
    Apply();
}

QString LocalizedText::LocaleKeyText() const {
    return ToQt(localeKey);
}

void LocalizedText::SetLocaleKeyText(const QString& key) {
    SetKey(FromQt(key));
}

} // namespace tessivar
