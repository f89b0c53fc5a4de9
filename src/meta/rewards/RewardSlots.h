#pragma once

#include <span>

#include "meta/rewards/RewardItemSlot.h"
#include "platform/runtime/Event.h"

namespace tessivar {

// The slots that a grid or a row has made for its rewards.
class RewardSlots : Owner {
public:
    using Describe = std::optional<RewardItemInfo> (*)(const RewardEntry&);

    // Replaces the slots with one for each reward that `describe` knows.
    void Show(std::span<const RewardEntry> rewards, const Template<RewardItemSlot>& slotTemplate,
              const Widget& parent, Describe describe = RewardEntryToInfo);
    void Clear();

    Event<const RewardItemInfo&> OnClicked;

private:
    std::vector<Widget> made;
};

} // namespace tessivar
