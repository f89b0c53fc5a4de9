#pragma once

#include "content/cards/CardId.h"

#include <span>
#include <string_view>
#include <vector>

namespace tessivar {

// The computer opponent's fixed 30 cards for each campaign stage, in the order it draws them.
struct CampaignDecks {
    // Empty for an unknown stage.
    static std::span<const CardId> GetStageDeck(std::string_view stageId);
    static std::vector<CardId> GetStageDeckList(std::string_view stageId);
    static bool HasStageDeck(std::string_view stageId) { return !GetStageDeck(stageId).empty(); }
};

} // namespace tessivar
