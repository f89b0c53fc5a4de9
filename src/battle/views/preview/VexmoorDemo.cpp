/*
 * Lets a viewer step through the unit controllers and play their clips on one figure. The
 * dropdown, the arrows and the random button all lead to SetAnimator, which checks the index,
 * stores it and has ShowAnimator rebuild the name, the clip buttons and the figure. Awake must
 * find the controllers first, because everything else reads them through that pointer.
 */
#include "battle/views/preview/VexmoorDemo.h"

#include "battle/views/clips/UnitClips.h"
#include "battle/views/unit/UnitFigure.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace tessivar {
namespace {

constexpr Vec2 WayToImaginedTarget{160, 0};

void Dress(UnitFigure& figure, const UnitController& controller) {
    figure.SetSprite(ToQt(controller.model));
    figure.SetController(&controller);
}

} // namespace

void VexmoorDemo::Awake() {
    const UnitClips* clips = UnitClips::Shipped();
    // Leaving here keeps the pointer null, so Count gives 0 and SetAnimator turns down every
    // index.
    if (!clips || clips->controllers.empty())
        return Log::Error("[VexmoorDemo] There are no controllers to show");
    controllers = &clips->controllers;
    SetRandomAnimators();

    std::vector<std::string> names;
    for (const auto& controller : *controllers)
        names.push_back(controller.name);
    // The options stand in the order of the controllers, so a choice in the dropdown is also an
    // index into them.
    dropDown.SetOptions(names);
    dropDown.OnValueChanged(*this, [this](int choice) { SetAnimator(choice); });
    previousButton.OnClick(*this, [this] { NextAnim(-1); });
    nextButton.OnClick(*this, [this] { NextAnim(1); });
    randomButton.OnClick(*this, &VexmoorDemo::Randomize);
    SetAnimator(0);
}

// The clips are here to be watched, breath included, so the scene never lets ambient motion rest.
void VexmoorDemo::Update() {
    Time::NoteActivity();
}

int VexmoorDemo::Count() const {
    return controllers ? static_cast<int>(controllers->size()) : 0;
}

void VexmoorDemo::SetRandomAnimators() const {
    if (!crowd) return;
    for (const auto& component : AllIn(*crowd.Item()))
        if (auto* figure = qobject_cast<UnitFigure*>(component))
            Dress(*figure, Random::Shared().Pick(*controllers));
}

void VexmoorDemo::SetAnimator(int idx) {
    if (idx < 0 || idx >= Count()) return;
    index = idx;
    // Without notifying, as the dropdown's own handler calls SetAnimator again.
    dropDown.SetValueWithoutNotify(idx);
    ShowAnimator();
}

void VexmoorDemo::NextAnim(int step) {
    const int next = index + step;
    // With 5 controllers, -1 from 0 gives 4 and +1 from 4 gives 0. With none, the results -1 and 0
    // are both refused by SetAnimator.
    SetAnimator(next < 0 ? Count() - 1 : next >= Count() ? 0 : next);
}

void VexmoorDemo::Randomize() {
    SetAnimator(Random::Shared().Range(0, Count()));
}

void VexmoorDemo::PlayAnim(std::string_view state) const {
    if (anim) anim->Play(state, WayToImaginedTarget);
}

void VexmoorDemo::ShowAnimator() {
    const UnitController& current = (*controllers)[index];
    animatorText.SetText(current.name);
    // Buttons are added but never removed: going from 5 clips to 3 hides two of them, and going on
    // to 7 adds two more.
    while (spawnedButtons.size() < current.clips.size()) {
        const Button button = spawnedButtons.emplace_back(buttonTemplate.Instantiate(buttonRow));
        // The state is read from the button's text at the click, since a reused button is
        // relabelled for another controller's clip.
        button.OnClick(*this, [this, button] { PlayAnim(button.Text()); });
    }
    for (std::size_t slot = 0; slot < spawnedButtons.size(); ++slot) {
        spawnedButtons[slot].SetActive(slot < current.clips.size());
        if (slot < current.clips.size()) spawnedButtons[slot].SetText(current.clips[slot].State());
    }
    if (anim) Dress(*anim, current);
}

} // namespace tessivar
