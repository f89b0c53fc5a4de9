#pragma once

#include "backend/economy/GachaSystem.h"
#include "platform/runtime/Task.h"

namespace tessivar {

class UserDataManager;

// Pays with a free pack, or else with gold, rolls a pack, and gives the player its cards and the dust for
// its duplicates. Without a result nothing was paid. It belongs to `player`, so leaving the shop halfway
// cannot lose a pack that was paid for.
Task<std::optional<PackResult>> PurchasePackAsync(UserDataManager& player);

} // namespace tessivar
