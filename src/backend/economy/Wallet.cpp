/*
 * Changes a currency of the store's profile in memory and then has the store save it, with a
 * rollback for spending only.
 */
#include "backend/economy/Wallet.h"
#include "platform/runtime/Task.h"

namespace tessivar {

Task<bool> Wallet::AddAsync(Currency currency, int amount) {
    if (!store.profile || amount <= 0) return CompletedTask<bool>(false);
    AddTo((*store.profile).*currency, amount);
    if (currency == FreePacks) store.log.Info("FreePacks +{0} (total: {1})", amount, Balance(FreePacks));
    return store.SaveProfileAsync();
}

Task<bool> Wallet::SpendAsync(Currency currency, int amount) {
    // Spending 0 is accepted when there is a profile, while adding 0 is refused.
    if (amount < 0 || !Covers(currency, amount)) co_return false;
    // A refund after the wait goes to this same profile, even if the store has another by then.
    const auto profile = store.profile;
    (*profile).*currency -= amount;
    if (currency == FreePacks) store.log.Info("FreePack used (remaining: {0})", profile->freePacks);

    const bool saved = co_await store.SaveProfileAsync();
    if (!saved) AddTo((*profile).*currency, amount);
    co_return saved;
}

} // namespace tessivar
