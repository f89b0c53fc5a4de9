/*
 * Moves the panel's openness between 0 and 1, one animation at a time, and keeps the blocker in
 * step with it.
 */
#include "meta/decks/DeckPanelExpander.h"

namespace tessivar {

void DeckPanelExpander::Awake() {
    for (const auto& button : toggleButtons)
        button.OnClick(*this, &DeckPanelExpander::Toggle);
    backgroundBlocker.OnClick(*this, &DeckPanelExpander::Collapse);
    CollapseImmediate();
}

void DeckPanelExpander::CollapseImmediate() {
    // Stopped first, so that a running animation cannot overwrite the openness set below.
    motion.Kill();
    isExpanded = false;
    SetOpenness(0);
    backgroundBlocker.SetActive(false);
}

void DeckPanelExpander::MoveTo(bool expanded) {
    if (motion.IsActive() || expanded == isExpanded) return;
    isExpanded = expanded;
    // Shown in both directions, so it also covers the collection while the panel narrows;
    // completion then hides it.
    backgroundBlocker.SetActive(true);
    // Narrowing mirrors the progress: at t = 0.25 the openness is 0.75.
    motion = Tween::Over(*this, expandDuration, [this](float t) { SetOpenness(isExpanded ? t : 1 - t); });
    motion.SetEase(expanded ? Ease::OutQuad : Ease::InQuad).OnComplete(*this, [this] {
        backgroundBlocker.SetActive(isExpanded);
        OnExpandStateChanged(isExpanded);
    });
}

} // namespace tessivar
