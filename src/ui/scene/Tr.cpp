/*
 * Gives QML the game's texts, font family and text style. A change of locale is passed on as
 * `languageChanged`, which makes bindings through `texts` or `language` run again.
 */
#include "ui/scene/Tr.h"

#include "content/text/Loc.h"
#include "content/text/LocaleFontConfig.h"
#include "content/text/LocaleManager.h"
#include "ui/scene/TextStyle.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

Tr::Tr() {
    LocaleManager::OnLocaleChanged().Subscribe(*this, [this] { Q_EMIT languageChanged(); });
}

QString Tr::get(const QString& key) const {
    return ToQt(Loc::Get(FromQt(key)));
}

QString Tr::format(const QString& key, const QVariantList& args) const {
    // Strings stay text; any other argument becomes a double, so `true` is formatted as 1.
    std::vector<FormatArg> values;
    for (const auto& arg : args) {
        if (arg.typeId() == QMetaType::QString)
            values.emplace_back(FromQt(arg.toString()));
        else
            values.emplace_back(arg.toDouble());
    }
    // Without a manager the key itself is shown.
    auto* texts = LocaleManager::Find();
    return texts ? ToQt(texts->Format(FromQt(key), values)) : key;
}

QString Tr::startFamily() const {
    const auto* config = LocaleFontConfig::Instance();
    return config ? ToQt(config->GetCurrentFont()) : QString();
}

int Tr::style(const QString& text, int wanted, const QString& family) const {
    // 0 is Qt's plain text style.
    return CanStyle(text, family) ? wanted : 0;
}

QString Tr::Language() const {
    return ToQt(Loc::Code());
}

} // namespace tessivar
