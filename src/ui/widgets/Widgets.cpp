/*
 * Reads and writes the properties of Qt Quick items by name for the widget handles. A label's text
 * comes from a fixed string, a key or a composing function, and setting one ends the others, so
 * that a change of language cannot bring back an earlier text. The object that follows the
 * language is a child of the item and goes with it.
 */
#include "ui/widgets/Widgets.h"

#include <algorithm>

#include "content/text/LocaleManager.h"
#include "ui/scene/LocalizedText.h"
#include "ui/widgets/Markup.h"

namespace tessivar {
namespace {

// Keeps one item's composed text in the chosen language, until the item goes or is given another text.
class Translation : public QObject, public Owner {
public:
    using QObject::QObject;

    // The class has no Q_OBJECT macro, so a dynamic_cast picks it out among the item's direct
    // children.
    static Translation* Find(const QQuickItem& item) {
        for (auto* child : item.children())
            if (auto* translation = dynamic_cast<Translation*>(child)) return translation;
        return nullptr;
    }
};

} // namespace

Property<Color> Panel::Tint() const {
    return MakeProperty<Color>(
        OfTint, [](QQuickItem& target) { return FromQt(target.property("color").value<QColor>()); },
        [](QQuickItem& target, Color color) { Panel(&target).SetColor(color); });
}

void Label::SetText(std::string_view text) const {
    StopTranslating();
    Write("text", ToQt(ShowableText(text)));
}

void Label::SetMarkup(std::string_view markup) const {
    SetText(MarkupToStyledText(markup));
}

void Label::SetKey(std::string key) const {
    if (!item) return;
    if (auto* translation = Translation::Find(*item)) translation->Release();
    LocalizedText::On(*item).SetKey(std::move(key));
}

void Label::StopTranslating() const {
    if (!item) return;
    if (auto* translation = Translation::Find(*item)) translation->Release();
    if (auto* localized = TextCompanion::FindOn<LocalizedText>(*item)) localized->SetKey("");
}

void Label::SetLocalized(const Owner& owner, std::function<std::string()> compose) const {
    if (!item) return;
    SetText(compose());
    // An item keeps one translation, which is subscribed again, so repeated calls add no further
    // children.
    auto* translation = Translation::Find(*item);
    if (!translation) translation = new Translation(item);
    LocaleManager::OnLocaleChanged().Subscribe(*translation, [self = *this, life = owner.Life(), compose] {
        // Writes directly, because SetText would release this very subscription. The subscription
        // belongs to the translation, not to the owner, so the owner's life is checked before
        // `compose` runs.
        if (life.IsAlive()) self.Write("text", ToQt(compose()));
    });
}

std::string BadgeCount(int count) {
    return count < 100 ? std::to_string(count) : "99+";
}

void Badge::ShowCount(int count) const {
    SetActive(count > 0);
    SetText(BadgeCount(count));
}

void Dropdown::SetOptions(const std::vector<std::string>& options) const {
    QVariantList texts;
    for (const auto& option : options)
        texts.append(ToQt(option));
    Write("model", texts);
}

QVariant TextFieldNames::Shown(const QQuickItem& field) {
    // Read when the field reports a change, before its display text is brought up to date.
    const auto text = field.property("text").toString();
    // Keeps the cursor inside the text just read. With the text "ab", the cursor at 1 and "x"
    // being composed, the result is "axb".
    const auto cursor = std::clamp(field.property("cursorPosition").toInt(), 0, int(text.size()));
    return text.left(cursor) + field.property("preeditText").toString() + text.mid(cursor);
}

void TextField::Focus() const {
    if (item) item->forceActiveFocus();
}

Property<float> ProgressBar::Fill() const {
    return MakeProperty<float>(
        OfFill, [](QQuickItem& target) { return target.property("value").toFloat(); },
        [](QQuickItem& target, float fill) { ProgressBar(&target).SetFill(fill); });
}

} // namespace tessivar
