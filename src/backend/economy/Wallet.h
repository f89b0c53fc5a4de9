#pragma once

#include "backend/player/PlayerStore.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// Adds to and spends the profile's currencies. Memory changes before the first wait, so that two operations
// never pass their checks against the same balance.
class Wallet : public Owner {
public:
    using Currency = int UserProfileData::*;
    static constexpr Currency Gold = &UserProfileData::gold;
    static constexpr Currency Gems = &UserProfileData::gems;
    static constexpr Currency Dust = &UserProfileData::dust;
    static constexpr Currency FreePacks = &UserProfileData::freePacks;

    explicit Wallet(PlayerStore& store) : store(store) {}

    int Balance(Currency currency) const { return store.profile ? (*store.profile).*currency : 0; }
    bool Covers(Currency currency, int amount) const { return store.profile && Balance(currency) >= amount; }

    // Answers whether the gain was saved. One that was not stays in memory for the next save.
    Task<bool> AddAsync(Currency currency, int amount);
    // Answers whether the amount was taken. When the save fails it is put back.
    Task<bool> SpendAsync(Currency currency, int amount);

private:
    PlayerStore& store;
};

} // namespace tessivar
