/*
 * Fades the panel in while its content grows from 0.8 to full size, and fades it out in half that
 * time, with one `fade` tween shared by both directions.
 */
#include "meta/collection/FadingPanel.h"

namespace tessivar {

void FadingPanel::ShowAnimation() {
    isShowing = true;
    SetActive(true);
    // Otherwise an unfinished fade-out would work against this one.
    fade.Kill();
    Self().SetAlpha(0);
    fade = Tween(Self().Alpha(), 1, fadeInDuration);
    contentPanel.SetScale(0.8f);
    Tween(contentPanel.Scale(), 1, scaleInDuration).SetEase(Ease::OutBack);
}

void FadingPanel::Hide(bool immediate) {
    isShowing = false;
    fade.Kill();
    if (immediate)
        SetActive(false);
    else
        HideAnimation();
}

void FadingPanel::HideAnimation() {
    fade = Tween(Self().Alpha(), 0, fadeInDuration / 2).OnComplete(*this, [this] {
        SetActive(false);
        OnPanelClosed();
    });
}

} // namespace tessivar
