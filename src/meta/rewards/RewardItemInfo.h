#pragma once

#include <optional>
#include <string>

#include "content/campaign/RewardEntry.h"

namespace tessivar {

// One reward as the player sees it.
struct RewardItemInfo {
    // Such as "x1,500".
    std::string AmountText() const;

    std::string name;
    std::string description;
    std::string icon;
    int amount = 0;
};

// Nothing for an unknown kind of reward.
std::optional<RewardItemInfo> RewardEntryToInfo(const RewardEntry& entry);
// A plainer one for a row that has no popup to describe it: the name and the amount, whatever the kind.
RewardItemInfo FallbackInfo(const RewardEntry& entry);

} // namespace tessivar
