/*
 * Gathers its button children and slides them between their place and a hidden offset. A click is
 * only reported; whoever listens decides whether it changes `chosen`.
 */
#include "meta/collection/FilterRow.h"

namespace tessivar {

FilterRow::FilterRow(QQuickItem* parent) : SceneComponent(parent) {
    chosen = NoChoice;
}

void FilterRow::Awake() {
    for (auto* child : childItems()) {
        if (!child->inherits("QQuickAbstractButton")) continue;
        // Counts buttons only, so other children do not shift the indices.
        const int index = static_cast<int>(buttons.size());
        buttons.emplace_back(child).OnClick(*this, [this, index] { OnButtonClicked(index); });
    }
    if (isOpen)
        Slide(true);
    else
        HideImmediate();
}

void FilterRow::Open() {
    if (isOpen) return;
    // Puts every button at the hidden offset, even after a half-finished close. It also marks the
    // row closed and inactive, so the next two calls must follow it.
    HideImmediate();
    SetOpen(true);
    SetActive(true);
    Slide(true);
}

void FilterRow::Close() {
    if (!isOpen) return;
    SetOpen(false);
    Slide(false);
    slide.OnComplete(*this, [this] { SetActive(false); });
}

void FilterRow::Reset() {
    ClearChoice();
    HideImmediate();
}

void FilterRow::HideImmediate() {
    slide.Kill();
    SetOpen(false);
    SetActive(false);
    for (const auto& button : buttons)
        button.Offset().set({hiddenOffsetX, 0});
}

void FilterRow::Slide(bool in) {
    slide.Kill();
    slide = Sequence(*this);
    for (std::size_t turn = 0; turn < buttons.size(); ++turn) {
        // With 5 buttons, closing starts with index 4, and index 0 follows 0.12 seconds later.
        const auto& button = buttons[in ? turn : buttons.size() - 1 - turn];
        const float start = staggerDelay * static_cast<float>(turn);
        slide.Insert(start, Tween(button.Offset(), {in ? 0 : hiddenOffsetX, 0}, slideDuration));
    }
}

} // namespace tessivar
