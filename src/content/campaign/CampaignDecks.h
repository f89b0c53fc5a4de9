#pragma once

#include "content/cards/CardId.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tessivar {

// The computer opponent's fixed 30 cards for each campaign stage, in the order it draws them.
struct CampaignDecks {
    using Deck = std::array<CardId, 30>;

    // The deck of each stage, named after it.
    static const Deck Ch1_S1, Ch1_S2, Ch1_S3, Ch1_S4, Ch2_S1, Ch2_S2, Ch2_S3, Ch2_S4, Ch3_S1, Ch3_S2;
    static const Deck Ch3_S3, Ch3_S4, Ch4_S1, Ch4_S2, Ch4_S3, Ch4_S4, Ch5_S1, Ch5_S2, Ch5_S3, Ch5_S4;

    // Empty for an unknown stage.
    static std::span<const CardId> GetStageDeck(std::string_view stageId);
    static std::vector<CardId> GetStageDeckList(std::string_view stageId);
    static bool HasStageDeck(std::string_view stageId) { return !GetStageDeck(stageId).empty(); }
};

} // namespace tessivar
