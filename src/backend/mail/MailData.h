#pragma once

#include "content/campaign/RewardEntry.h"
#include "platform/runtime/Clock.h"

#include <optional>
#include <vector>

namespace tessivar {

struct DocumentSnapshot;

// One mail, addressed to this player or, when global, to every player.
struct MailData {
    bool HasRewards() const { return gold > 0 || dust > 0 || gems > 0 || packs > 0; }
    bool IsExpired() const { return Time::UtcNow() > expiresAt; }
    // Whole days only.
    int DaysUntilExpiry() const;
    bool CanClaim() const { return HasRewards() && !claimed && !IsExpired(); }
    std::vector<RewardEntry> GetRewardEntries() const;

    std::string id;
    std::string type = "system"; // Or "reward", "compensation" or "event".
    std::string title;
    std::string body;
    int gold = 0;
    int dust = 0;
    int gems = 0;
    int packs = 0;
    UtcTime createdAt;
    UtcTime expiresAt;
    bool read = false;
    bool claimed = false;
    bool isGlobal = false;
};

struct MailConverter {
    // Nothing for a missing document. Throws when a field is of the wrong kind.
    static std::optional<MailData> FromDocument(const DocumentSnapshot& document, bool isGlobal);
};

} // namespace tessivar
