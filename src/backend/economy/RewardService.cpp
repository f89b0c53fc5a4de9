#include "backend/economy/RewardService.h"

#include "backend/player/UserDataManager.h"
#include "platform/cloud/model/WriteBatch.h"

namespace tessivar {
namespace {

using GrantResult = RewardService::GrantResult;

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

Task<GrantResult> GrantAsync(UserDataManager& player, std::vector<RewardEntry> rewards, std::string source) {
    GrantResult result;
    bool profileChanged = false;
    for (const RewardEntry& reward : rewards) {
        const auto* currency = std::ranges::find(CurrencyRewards, reward.type, &CurrencyReward::type);
        if (currency != std::end(CurrencyRewards)) {
            AddTo(player.Profile()->*currency->balance, reward.amount);
            AddTo(result.*currency->granted, reward.amount);
            profileChanged = true;
        } else if (reward.type == RewardType::Card && reward.cardId > 0 && player.Collection()) {
            player.Collection()->AddCard(reward.cardId);
            result.cardIds.push_back(reward.cardId);
        } else if (reward.type == RewardType::ProfileIcon) {
            Log::Info("[RewardService] ProfileIcon: id={0} (source: {1})", reward.cardId, source);
        }
    }
    if (result.HasCardRewards()) player.JoinNextSave();
    if (profileChanged) co_await player.SaveProfileAsync();
    if (result.HasCardRewards()) co_await player.SaveCollectionAsync();

    result.success = true;
    Log::Info("[RewardService] Granted (source: {0}): G+{1} D+{2} Gem+{3} Pack+{4} Cards:{5}", source,
              result.gold, result.dust, result.gems, result.packs, result.cardIds.size());
    co_return result;
}

} // namespace

Task<GrantResult> RewardService::GrantRewardsAsync(std::vector<RewardEntry> rewards, std::string source) {
    if (rewards.empty()) return CompletedTask<GrantResult>(GrantResult{.success = true});
    if (!UserDataManager::CurrentProfile()) {
        Log::Error("[RewardService] UserDataManager/Profile null (source: {0})", source);
        return CompletedTask<GrantResult>();
    }
    return GrantAsync(*UserDataManager::Instance(), std::move(rewards), std::move(source));
}

WriteBatch RewardService::WritesForCurrencies(const std::vector<RewardEntry>& rewards) {
    UserProfileData paid = *UserDataManager::CurrentProfile();
    for (const RewardEntry& reward : rewards)
        for (const CurrencyReward& currency : CurrencyRewards)
            if (currency.type == reward.type) AddTo(paid.*currency.balance, reward.amount);
    return UserDataManager::Instance()->WritesFor(paid);
}

} // namespace tessivar
