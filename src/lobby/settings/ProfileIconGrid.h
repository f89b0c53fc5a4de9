#pragma once

#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class ProfileIconSlot;

// The settings' grid of profile icons, with the player's own marked. A tap on another icon makes it the
// player's and saves the profile.
class ProfileIconGrid : public Owner {
public:
    // Replaces the slots with one for each icon of the table. `shown` shows the chosen icon.
    void Show(const Template<ProfileIconSlot>& slotTemplate, const Widget& parent, const Picture& shown);

    // After each choice, with whether it was saved. The grid keeps the choice either way.
    Event<bool> OnChosen;

private:
    Task<> ChooseAsync(int iconId);
    void MarkChosen();

    std::vector<ProfileIconSlot*> slots;
    Picture current;
    int chosenIconId = 0;
};

} // namespace tessivar
