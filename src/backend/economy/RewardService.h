#pragma once

#include "backend/player/PlayerStore.h"
#include "content/campaign/RewardEntry.h"
#include "platform/runtime/Task.h"

#include <vector>

namespace tessivar {

struct WriteBatch;

// Gives the rewards of a mail or an achievement to the signed-in player.
struct RewardService {
    struct GrantResult {
        bool HasCurrencyRewards() const { return gold > 0 || dust > 0 || gems > 0 || packs > 0; }
        bool HasCardRewards() const { return !cardIds.empty(); }

        bool success = false;
        int gold = 0;
        int dust = 0;
        int gems = 0;
        int packs = 0;
        std::vector<int> cardIds; // One entry for each copy.
    };

    // Changes the records at once and then saves them. It fails only when there is no profile: rewards whose
    // save fails wait in memory for the next one. A card reward is one copy, and profile icons are not
    // granted. `source` is for the log. When `stillApplies` refuses the stored records, nothing is granted.
    static Task<GrantResult> GrantRewardsAsync(std::vector<RewardEntry> rewards, std::string source,
                                               PlayerStore::StillApplies stillApplies = {});

    // Puts the rewards into the records in memory, for a save to store. Needs a profile.
    static GrantResult Apply(const std::vector<RewardEntry>& rewards, const std::string& source);
    // Takes back what `Apply` gave, when it could not be stored.
    static void TakeBack(const GrantResult& granted);
};

} // namespace tessivar
