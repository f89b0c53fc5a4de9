#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class UnitFigure;
struct UnitController;

// A scene of its own for looking at the units' clips: one large figure with a button for each clip of the
// chosen controller, and a crowd that idles.
class VexmoorDemo : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    SCENE_REF(Label, animatorText);
    SCENE_REF(Dropdown, dropDown);
    SCENE_REF(Button, previousButton);
    SCENE_REF(Button, nextButton);
    SCENE_REF(Button, randomButton);
    SCENE_REF(Widget, buttonRow);
    SCENE_TEMPLATE(Button, buttonTemplate);
    SCENE_REF(Link<UnitFigure>, anim);
    // Every figure in it idles.
    SCENE_REF(Widget, crowd);

    void SetAnimator(int idx);
    // Past either end it comes round to the other.
    void NextAnim(int step);
    void Randomize();
    void PlayAnim(std::string_view state) const;
    // A button of the scene's editing tools; a running game has nothing to grab.
    void GrabFromEditor() const {}

private:
    void Awake() override;
    void Update() override;
    void SetRandomAnimators() const;
    void ShowAnimator();
    int Count() const;

    const std::vector<UnitController>* controllers = nullptr;
    std::vector<Button> spawnedButtons;
    int index = 0;
};

} // namespace tessivar
