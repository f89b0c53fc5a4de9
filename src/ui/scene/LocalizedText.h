#pragma once

#include <string>

#include "ui/scene/TextCompanion.h"

namespace tessivar {

// Shows the text of one key on its item, in whichever language is chosen. It applies the key when it is
// enabled, at each change of language while it is, and when it is given a key: a key that QML gives it
// before it wakes is applied as it wakes, shown or not, as what shows an item may hang on its text.
class LocalizedText : public tessivar::TextCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localeKey READ LocaleKeyText WRITE SetLocaleKeyText NOTIFY localeKeyChanged)

public:
    using TextCompanion::TextCompanion;

    // The item's own, made and woken at once where the item has none.
    static LocalizedText& On(QQuickItem& item);

    const std::string& LocaleKey() const { return localeKey; }
    // Takes the key and shows its text at once. An empty key leaves the item's text as it is.
    void SetKey(std::string key);
    void Apply() const;

    Q_SIGNAL void localeKeyChanged();

private:
    void OnWake() override { Apply(); }
    void OnEnable() override;
    QString LocaleKeyText() const;
    void SetLocaleKeyText(const QString& key);

    std::string localeKey;
};

} // namespace tessivar
