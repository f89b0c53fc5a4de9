#pragma once

#include <cstdint>
#include <string>

namespace tessivar {

class AssetRecord;

enum class RewardType : std::uint8_t { Gold = 0, Dust = 1, Gems = 2, Pack = 3, Card = 4, ProfileIcon = 5 };

// One reward of a campaign stage, a star milestone, an achievement or a mail.
struct RewardEntry {
    RewardType type = RewardType::Gold;
    int amount = 0; // of gold, dust, gems or packs
    int cardId = 0; // the card (one copy) or the profile icon

    // For logs: "Gold ×100", "Card #1046".
    std::string ToString() const;

    bool operator==(const RewardEntry&) const = default;
};

// Reads a reward as content assets write it: {"type": "Gold", "amount": 100}.
void ReadReward(AssetRecord& record, RewardEntry& reward);

} // namespace tessivar
