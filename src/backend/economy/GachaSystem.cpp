/*
 * Rolls the cards of a pack and answers questions about the signed-in player's balances and pity.
 * `OpenPack` fills each slot in two steps, first a rarity from the guarantees and rates, then a
 * card from a shared pool, and judges that card against the collection. It moves the pity counters
 * it is given but touches neither the collection nor a balance, so its caller has to apply the
 * cards, the dust and the price. The queries look up the current profile at each call.
 */
#include "backend/economy/GachaSystem.h"

#include "backend/player/UserDataManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/RarityHelper.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"

#include <array>

namespace tessivar {
namespace {

// One bucket for each rarity, indexed by the enum's value, so Legendary has to stay the highest
// one.
constexpr std::size_t RarityCount = static_cast<std::size_t>(Rarity::Legendary) + 1;

struct CardPool {
    std::array<std::vector<int>, RarityCount> byRarity;
    bool isBuilt = false;
};

CardPool& Pool() {
    return Services::Current().State<CardPool>();
}

// A null collection counts as owning no copies. If the limit is 3, owning 2 copies makes the card
// neither new nor a duplicate, and owning 3 turns it into dust.
GachaCardResult Judge(int cardId, Rarity rarity, const UserCollectionData* collection) {
    const int owned = collection ? collection->GetCardCount(cardId) : 0;
    const bool isDuplicate = owned >= RarityHelper::GetMaxCopies(rarity);
    return {cardId, rarity, owned == 0, isDuplicate,
            isDuplicate ? RarityHelper::GetDisenchantValue(rarity) : 0};
}

int BalanceOf(Wallet::Currency currency) {
    const auto* profile = UserDataManager::CurrentProfile();
    return profile ? profile->*currency : 0;
}

GachaPityData CurrentPity() {
    const auto* profile = UserDataManager::CurrentProfile();
    return profile ? profile->gachaPity : GachaPityData();
}

} // namespace

const CardDef& GachaCardResult::GetCardDef() const {
    return CardContent::Get(cardId);
}

int PackResult::NewCardCount() const {
    return static_cast<int>(std::ranges::count_if(cards, &GachaCardResult::isNew));
}

int PackResult::DuplicateCount() const {
    return static_cast<int>(std::ranges::count_if(cards, &GachaCardResult::isDuplicate));
}

Rarity PackResult::HighestRarity() const {
    return cards.empty() ? Rarity::Common : std::ranges::max(cards, {}, &GachaCardResult::rarity).rarity;
}

PackResult GachaSystem::OpenPack(GachaPityData& pity, const UserCollectionData* collection, bool isFree) {
    PackResult pack{.goldSpent = isFree ? 0 : PackPrice};
    for (int slot = 1; slot <= CardsPerPack; ++slot) {
        // The fifth slot is raised to Rare only when the four before it all came out Common.
        const bool isLastChance = slot == CardsPerPack && pack.HighestRarity() == Rarity::Common;
        const Rarity rarity = RollRarityWithMinimum(isLastChance ? Rarity::Rare : Rarity::Common, &pity);
        pack.cards.push_back(Judge(PickRandomCard(rarity), rarity, collection));
        pack.totalDust += pack.cards.back().dustValue;
    }
    // The increment comes before the resets, so that a reset has the last word on its counter.
    // Only the best card decides: a pack with both an Epic and a Legendary calls just the
    // Legendary reset.
    pity.IncrementPity();
    if (pack.HighestRarity() == Rarity::Epic) pity.ResetEpicPity();
    if (pack.HighestRarity() == Rarity::Legendary) pity.ResetLegendaryPity();
    return pack;
}

Rarity GachaSystem::RollRarity(const GachaPityData* pity) {
    // Legendary is asked first, so it wins when both guarantees are due.
    if (pity && pity->IsLegendaryGuaranteed()) return Rarity::Legendary;
    if (pity && pity->IsEpicGuaranteed()) return Rarity::Epic;
    // The bands are stacked from the rarest up: below 0.03 is Legendary, below 0.13 Epic, below
    // 0.35 Rare, and the rest Common. A roll of 0.20 is therefore Rare.
    const float roll = Random::Shared().Value();
    if (roll < LegendaryRate) return Rarity::Legendary;
    if (roll < LegendaryRate + EpicRate) return Rarity::Epic;
    if (roll < LegendaryRate + EpicRate + RareRate) return Rarity::Rare;
    return Rarity::Common;
}

Rarity GachaSystem::RollRarityWithMinimum(Rarity minimum, const GachaPityData* pity) {
    // A low roll is lifted, not repeated. With a Rare minimum and no guarantee, the Common share
    // goes to Rare, which then comes up 87% of the time.
    return std::max(minimum, RollRarity(pity));
}

int GachaSystem::PickRandomCard(Rarity rarity) {
    BuildCardPool();
    // The cap keeps a rarity above Legendary inside the array, and the signed index lets the loop
    // end below 0.
    for (auto index = static_cast<int>(std::min(rarity, Rarity::Legendary)); index >= 0; --index)
        if (const auto& cards = Pool().byRarity[index]; !cards.empty()) return Random::Shared().Pick(cards);
    Log::Warning("[Gacha] No cards available in pool!");
    return 0;
}

void GachaSystem::BuildCardPool() {
    auto& [byRarity, isBuilt] = Pool();
    // The flag is set even if the catalogue yields no cards, so the catalogue is not read again
    // until `ResetPool`.
    if (std::exchange(isBuilt, true)) return;
    for (const CardDef& card : CardContent::GetAllCards())
        if (card.IsValid() && card.rarity <= Rarity::Legendary)
            byRarity[static_cast<std::size_t>(card.rarity)].push_back(card.cardId);
    Log::Info("[Gacha] Card pool built: Common={0}, Rare={1}, Epic={2}, Legendary={3}", byRarity[0].size(),
              byRarity[1].size(), byRarity[2].size(), byRarity[3].size());
}

void GachaSystem::ResetPool() {
    Pool() = {};
}

bool GachaSystem::CanAffordGold(int packCount) {
    // The price is worked out in 64 bits, so a large count cannot overflow. Without the profile
    // check, a count of 0 would pass with nobody signed in.
    return UserDataManager::CurrentProfile() && CurrentGold() >= std::int64_t{packCount} * PackPrice;
}

int GachaSystem::FreePackCount() {
    return BalanceOf(Wallet::FreePacks);
}

int GachaSystem::CurrentGold() {
    return BalanceOf(Wallet::Gold);
}

int GachaSystem::CurrentDust() {
    return BalanceOf(Wallet::Dust);
}

int GachaSystem::EpicPityProgress() {
    return CurrentPity().epicPity;
}

int GachaSystem::LegendaryPityProgress() {
    return CurrentPity().legendaryPity;
}

int GachaSystem::TotalPacksOpened() {
    return CurrentPity().totalPacks;
}

std::string GachaSystem::GetRateDescription() {
    return Format("Common {0:F0}% / Rare {1:F0}% / Epic {2:F0}% / Legendary {3:F0}%", CommonRate * 100,
                  RareRate * 100, EpicRate * 100, LegendaryRate * 100);
}

} // namespace tessivar
