#pragma once

#include <span>

#include "meta/rewards/RewardItemSlot.h"
#include "platform/runtime/Event.h"

namespace tessivar {

// The slots that a grid or a row has made for its rewards.
class RewardSlots : Owner {
public:
    // Replaces the slots with one for each reward of a known kind.
    void Show(std::span<const RewardEntry> rewards, const Template<RewardItemSlot>& slotTemplate,
              const Widget& parent);
    void Clear();

    Event<const RewardItemInfo&> OnClicked;

private:
    std::vector<Widget> made;
};

} // namespace tessivar
