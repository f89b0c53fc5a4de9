/*
 * Grants reward entries by changing the signed-in player's records in memory and then syncing
 * them. `GrantRewardsAsync` settles the cases that need no wait, and `GrantAsync` calls `Apply`,
 * awaits the sync and undoes a refused grant through `TakeBack`. The `GrantResult` that `Apply`
 * fills doubles as the list of what to undo. Code that saves the records itself can use `Apply`
 * and `TakeBack` directly.
 */
#include "backend/economy/RewardService.h"

#include "backend/player/UserDataManager.h"
#include "platform/cloud/model/WriteBatch.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

using GrantResult = RewardService::GrantResult;

// Ties a reward type to the balance it raises and to the result field that remembers the sum.
// Granting, undoing and the check for a needed save all go by this table, so a new currency
// belongs here.
struct CurrencyReward {
    RewardType type;
    Wallet::Currency balance;
    int GrantResult::*granted;
};

constexpr CurrencyReward CurrencyRewards[] = {
    {RewardType::Gold, Wallet::Gold, &GrantResult::gold},
    {RewardType::Dust, Wallet::Dust, &GrantResult::dust},
    {RewardType::Gems, Wallet::Gems, &GrantResult::gems},
    {RewardType::Pack, Wallet::FreePacks, &GrantResult::packs},
};

Task<GrantResult> GrantAsync(UserDataManager& player, std::vector<RewardEntry> rewards, std::string source,
                             PlayerStore::StillApplies stillApplies) {
    GrantResult result = RewardService::Apply(rewards, source);
    // A currency entry, even of 0, or a copy that was added; an icon, or a card not added, saves nothing.
    const bool changesRecords =
        result.HasCardRewards() || std::ranges::any_of(rewards, [](const RewardEntry& reward) {
            return std::ranges::find(CurrencyRewards, reward.type, &CurrencyReward::type) !=
                   std::end(CurrencyRewards);
        });
    // A condition has to be put to the stored records even when there is nothing to save, as with
    // a lone profile icon.
    if (changesRecords || stillApplies) {
        // Holding the profile during the wait keeps its address from being reused, so the
        // comparison below is reliable.
        const auto payee = player.ProfileHandle().lock();
        auto sync = player.SyncAsync({}, "save profile", std::move(stillApplies));
        const SaveOutcome outcome = co_await sync;
        if (outcome == SaveOutcome::Refused) {
            // Another profile may be loaded by now, and it must not pay for rewards it never got.
            if (player.Profile() == payee.get()) RewardService::TakeBack(result);
            Log::Warning("[RewardService] Not granted (source: {0}): it no longer applies", source);
            co_return GrantResult();
        }
    }
    result.success = true;
    Log::Info("[RewardService] Granted (source: {0}): G+{1} D+{2} Gem+{3} Pack+{4} Cards:{5}", source,
              result.gold, result.dust, result.gems, result.packs, result.cardIds.size());
    co_return result;
}

} // namespace

Task<GrantResult> RewardService::GrantRewardsAsync(std::vector<RewardEntry> rewards, std::string source,
                                                   PlayerStore::StillApplies stillApplies) {
    // An empty list succeeds even without a profile, and `stillApplies` is not asked.
    if (rewards.empty()) return CompletedTask<GrantResult>(GrantResult{.success = true});
    if (!UserDataManager::CurrentProfile()) {
        Log::Error("[RewardService] UserDataManager/Profile null (source: {0})", source);
        return CompletedTask<GrantResult>();
    }
    return GrantAsync(UserDataManager::Instance(), std::move(rewards), std::move(source),
                      std::move(stillApplies));
}

GrantResult RewardService::Apply(const std::vector<RewardEntry>& rewards, const std::string& source) {
    auto& player = UserDataManager::Instance();
    GrantResult result;
    for (const RewardEntry& reward : rewards) {
        const auto* currency = std::ranges::find(CurrencyRewards, reward.type, &CurrencyReward::type);
        if (currency != std::end(CurrencyRewards)) {
            AddTo(player.Profile()->*currency->balance, reward.amount);
            // Entries of one currency add up: 50 gold and 30 gold are recorded as 80.
            AddTo(result.*currency->granted, reward.amount);
        } else if (reward.type == RewardType::Card && reward.cardId > 0 && player.Collection()) {
            player.Collection()->AddCard(reward.cardId);
            result.cardIds.push_back(reward.cardId);
        } else if (reward.type == RewardType::ProfileIcon) {
            Log::Info("[RewardService] ProfileIcon: id={0} (source: {1})", reward.cardId, source);
        }
    }
    return result;
}

// Works from the result, not from the entries, so a card that `Apply` skipped is not removed. It
// does nothing once the player or the profile is gone.
void RewardService::TakeBack(const GrantResult& granted) {
    auto* player = UserDataManager::Find();
    if (!player || !player->Profile()) return;
    for (const CurrencyReward& currency : CurrencyRewards)
        AddTo(player->Profile()->*currency.balance, -(granted.*currency.granted));
    if (auto* collection = player->Collection())
        for (const int cardId : granted.cardIds)
            collection->RemoveCard(cardId);
}

} // namespace tessivar
