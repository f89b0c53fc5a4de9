/*
 * Instantiates a slot per describable reward and relays the taps through one event, so a listener
 * subscribes once however often the slots are rebuilt.
 */
#include "meta/rewards/RewardSlots.h"

namespace tessivar {

void RewardSlots::Show(std::span<const RewardEntry> rewards, const Template<RewardItemSlot>& slotTemplate,
                       const Widget& parent, Describe describe) {
    Clear();
    for (const auto& reward : rewards) {
        const auto info = describe(reward);
        auto* slot = info ? slotTemplate.Instantiate(parent) : nullptr;
        if (!slot) continue;
        slot->Setup(*info);
        slot->OnClicked.Subscribe(*this, [this](const RewardItemInfo& tapped) { OnClicked(tapped); });
        made.emplace_back(slot);
    }
}

void RewardSlots::Clear() {
    // The list is emptied before the first Destroy, so no handle to a destroyed slot stays in
    // `made`.
    for (const auto& slot : std::exchange(made, {}))
        slot.Destroy();
}

} // namespace tessivar
