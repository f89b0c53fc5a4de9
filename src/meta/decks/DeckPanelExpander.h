#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Widens the deck's panel over the collection and narrows it again. Requests during either are ignored.
class DeckPanelExpander : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(Button, toggleButtons);
    // Covers the collection while the panel is wide; a tap on it narrows the panel.
    SCENE_REF(Button, backgroundBlocker);
    SCENE_SETTING(float, expandDuration) = 0.3f;
    // From 0, narrow, to 1, wide. The scene places the panels by it.
    SCENE_VALUE(float, openness, SetOpenness);

    // Raised when an animation ends.
    Event<bool> OnExpandStateChanged;

    bool IsExpanded() const { return isExpanded; }
    void Toggle() { MoveTo(!isExpanded); }
    void Expand() { MoveTo(true); }
    void Collapse() { MoveTo(false); }
    // Raises no event.
    void CollapseImmediate();

private:
    void Awake() override;
    void OnDisable() override { CollapseImmediate(); }
    void MoveTo(bool expanded);

    Tween motion;
    bool isExpanded = false;
};

} // namespace tessivar
