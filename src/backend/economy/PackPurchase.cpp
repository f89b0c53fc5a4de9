#include "backend/economy/PackPurchase.h"

#include "backend/player/UserDataManager.h"

namespace tessivar {
namespace {

CardCounts CopiesToKeep(const PackResult& pack) {
    CardCounts copies;
    for (const auto& card : pack.cards)
        if (!card.isDuplicate) ++copies[card.cardId];
    return copies;
}

} // namespace

Task<std::optional<PackResult>> PurchasePackAsync(UserDataManager& player) {
    if (!player.IsLoaded()) co_return std::nullopt;
    const auto payer = player.ProfileHandle().lock();
    const bool isFree = player.HasFreePacks();
    auto payment = isFree ? player.SpendFreePackAsync() : player.SpendGoldAsync(GachaSystem::PackPrice);
    const bool paid = co_await payment;
    if (!paid || player.Profile() != payer.get()) co_return std::nullopt;

    const PackResult pack = GachaSystem::OpenPack(payer->gachaPity, player.Collection(), isFree);
    AddTo(payer->dust, pack.totalDust);
    player.JoinNextSave();
    if (const CardCounts copies = CopiesToKeep(pack); !copies.empty()) co_await player.AddCardsAsync(copies);
    co_await player.SaveProfileAsync();
    co_return pack;
}

} // namespace tessivar
