/*
 * Builds a new profile and works out its win rate.
 */
#include "backend/records/UserProfileData.h"

namespace tessivar {

UserProfileData UserProfileData::CreateNew(std::string displayName) {
    const UtcTime now = Time::UtcNow();
    return {.displayName = std::move(displayName), .createdAt = now, .lastLoginAt = now};
}

// A percentage: 3 wins in 4 games give 75. No games give 0, avoiding a division by zero.
float UserProfileData::WinRate() const {
    return totalGames > 0 ? static_cast<float>(wins) / static_cast<float>(totalGames) * 100.f : 0.f;
}

} // namespace tessivar
