/*
 * Copies the player's profile, selected deck and campaign progress into the values the scene binds
 * to. Each event it subscribes to leads to the same full refresh, so no value is updated on its
 * own. The texts are stored already formatted or translated, which is why a change of language
 * needs a refresh as well.
 */
#include "lobby/home/PlayerSummary.h"

#include "backend/player/UserDataManager.h"
#include "backend/progress/CampaignManager.h"
#include "content/profile/ProfileIconDatabaseSO.h"
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "ui/widgets/Markup.h"

namespace tessivar {

void PlayerSummary::OnEnable() {
    const auto refresh = [this] { Refresh(); };
    auto& player = UserDataManager::Instance();
    player.OnDataLoaded.Subscribe(WhileEnabled(), refresh);
    player.OnProfileUpdated.Subscribe(WhileEnabled(), refresh);
    player.OnDecksUpdated.Subscribe(WhileEnabled(), refresh);
    LocaleManager::OnLocaleChanged().Subscribe(WhileEnabled(), refresh);
    // The subscriptions only report later changes, so whatever is already loaded has to be read
    // here.
    Refresh();
}

void PlayerSummary::Refresh() {
    const auto* profile = UserDataManager::CurrentProfile();
    // Without a profile everything keeps its previous value, the campaign part included.
    if (!profile) return;
    SetPlayerName(ToQt(ShowableText(profile->displayName)));
    if (const auto* icons = ProfileIconDatabaseSO::Instance())
        SetIconSprite(ToQt(icons->GetSprite(profile->profileIconId)));
    // Despite its name, DisplayNameKR is the rank in the chosen language.
    const auto rank = profile->CurrentRank();
    SetRankName(ToQt(rank.DisplayNameKR()));
    // The path is built from the tier's enum name, not the translated rank, so it is the same in
    // every language.
    SetRankSprite(ToQt("Ranks/" + EnumName(rank.tier)));
    // Whole numbers with grouped thousands: 12500 is shown like 12,500.
    SetGold(ToQt(Format("{0:N0}", profile->gold)));
    SetDust(ToQt(Format("{0:N0}", profile->dust)));
    SetGems(ToQt(Format("{0:N0}", profile->gems)));
    SetFreePacks(profile->freePacks > 0 ? ToQt(BadgeCount(profile->freePacks)) : QString());
    const auto* deck = UserDataManager::Instance().SelectedDeck();
    // No selected deck gives an empty name, not the previous one.
    SetDeckName(ToQt(deck ? deck->name : ""));
    RefreshCampaign();
}

void PlayerSummary::RefreshCampaign() {
    const auto& campaign = CampaignManager::Instance();
    const auto* stage = campaign.GetStageConfig(campaign.GetCurrentStageId());
    SetNextStage(ToQt(stage ? Loc::Get(stage->titleKey) : ""));
    SetStars(campaign.GetTotalStars());
    SetMaxStars(campaign.GetMaxStars());
    SetShopUnlocked(campaign.IsShopUnlocked());
    SetPvpUnlocked(campaign.IsPvpUnlocked());
}

} // namespace tessivar
