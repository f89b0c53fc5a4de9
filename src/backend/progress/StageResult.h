#pragma once

#include "content/campaign/CampaignConfigSO.h"

namespace tessivar {

// What one win of a campaign stage brought.
struct StageResult {
    bool IsNewClear() const { return previousStars == 0; }
    bool IsNewBest() const { return previousStars < stars; }
    std::string ToString() const;

    int stars = 0;
    int previousStars = 0;
    std::vector<RewardEntry> rewards; // Already granted.
    UnlockType unlocked = UnlockType::None;
    std::string nextStageId; // Empty after the last stage.
    int turnCount = 0;
};

} // namespace tessivar
