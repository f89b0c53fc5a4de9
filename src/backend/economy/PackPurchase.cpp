#include "backend/economy/PackPurchase.h"

#include "backend/player/UserDataManager.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

void ApplyPackResult(const PackResult& pack, UserProfileData& profile, UserCollectionData& collection) {
    AddTo(profile.dust, pack.totalDust);
    for (const auto& card : pack.cards)
        if (!card.isDuplicate) collection.AddCard(card.cardId);
}

void RevertPackResult(const PackResult& pack, UserProfileData& profile, UserCollectionData& collection) {
    AddTo(profile.dust, -pack.totalDust);
    for (const auto& card : pack.cards)
        if (!card.isDuplicate) collection.RemoveCard(card.cardId);
}

} // namespace

// The pack is put into the records first, so that the payment's save stores both or neither.
Task<std::optional<PackResult>> PurchasePackAsync(UserDataManager& player) {
    if (!player.IsLoaded() || !GachaSystem::CanOpenPack()) co_return std::nullopt;
    const auto payer = player.ProfileHandle().lock();
    const bool isFree = player.HasFreePacks();
    const PackResult pack = GachaSystem::OpenPack(payer->gachaPity, player.Collection(), isFree);
    ApplyPackResult(pack, *payer, *player.Collection());

    auto payment = isFree ? player.SpendFreePackAsync() : player.SpendGoldAsync(GachaSystem::PackPrice);
    const bool paid = co_await payment;
    if (paid) {
        player.NotifyCardCollectionChanged();
        co_return pack;
    }
    if (player.Profile() == payer.get()) {
        RevertPackResult(pack, *payer, *player.Collection());
        // What is stored: another device's pack may have moved the counters meanwhile.
        payer->gachaPity = player.StoredProfile().gachaPity;
    }
    co_return std::nullopt;
}

} // namespace tessivar
