#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A row of buttons, its children, of which at most one is chosen. They slide in and out one after another.
class FilterRow : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int NoChoice = -1;

    SCENE_SETTING(float, slideDuration) = 0.25f;
    SCENE_SETTING(float, staggerDelay) = 0.03f;
    SCENE_SETTING(float, hiddenOffsetX) = -200;
    SCENE_VALUE(int, chosen, SetChosen);
    SCENE_VALUE(bool, isOpen, SetOpen);

    Event<int> OnButtonClicked;

    explicit FilterRow(QQuickItem* parent = nullptr);

    // Chooses the button, or none if it was the chosen one.
    void ToggleChoice(int index) { SetChosen(index == chosen ? NoChoice : index); }
    void ClearChoice() { SetChosen(NoChoice); }

    // Both slide, and keep the choice.
    void Open();
    void Close();
    // Hides the row at once, with nothing chosen.
    void Reset();

private:
    void Awake() override;
    void HideImmediate();
    // The first button is the first to come and the last to go.
    void Slide(bool in);

    std::vector<Button> buttons;
    Sequence slide;
};

} // namespace tessivar
