/*
 * Answers a click with a short punch of the scale and reports the icon's id.
 */
#include "lobby/settings/ProfileIconSlot.h"

namespace tessivar {

void ProfileIconSlot::Awake() {
    button.OnClick(*this, [this] {
        // A second tap may come in mid-punch; without the stop and the reset it would start from a
        // distorted scale.
        Self().KillTweens();
        Self().SetScale(1);
        Tween::Punch(Self().Scale(), punchScale, punchDuration, 8, 0.5f);
        OnClicked(iconId);
    });
}

void ProfileIconSlot::Setup(int id, std::string_view sprite, bool selected, bool locked) {
    iconId = id;
    iconImage.SetSprite(sprite);
    SetSelected(selected);
    SetLocked(locked);
}

} // namespace tessivar
