#pragma once

#include <string_view>

namespace tessivar {

struct CampaignStage;

// The campaign's stage settings, for the computer opponent. A service of the runtime; without it the opponent
// keeps the skill and strategy of the match context.
class ICampaignStages {
public:
    virtual ~ICampaignStages() = default;

    // Null for an unknown stage.
    virtual const CampaignStage* GetStageConfig(std::string_view stageId) const = 0;
};

} // namespace tessivar
