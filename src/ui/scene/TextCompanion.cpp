#include "ui/scene/TextCompanion.h"

namespace tessivar {

void TextCompanion::Wake() {
    if (std::exchange(awake, true)) return;
    text = qobject_cast<QQuickItem*>(parent());
    OnWake();
    if (!text) return;
    // An item tells of each change of its own visibility and of its ancestors'.
    connect(text, &QQuickItem::visibleChanged, this, &TextCompanion::RefreshActivation);
    RefreshActivation();
}

void TextCompanion::RefreshActivation() {
    const bool shown = text && text->isVisible();
    if (shown == enabled) return;
    enabled = shown;
    if (shown)
        OnEnable();
    else
        whileEnabled.Release();
}

} // namespace tessivar
