#include "battle/hud/flow/MatchReport.h"

#include "backend/matchmaking/MatchmakingManager.h"
#include "backend/player/UserDataManager.h"
#include "backend/progress/AchievementManager.h"
#include "backend/progress/CampaignManager.h"
#include "net/MatchContext.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

template <class... T>
Routine WaitBriefly(Task<T>... tasks) {
    return WaitUntil([=] { return (tasks.IsCompleted() && ...); }, MatchReport::PatienceSeconds);
}

template <class T>
T ResultOr(const Task<T>& task, T meanwhile) {
    return task.IsCompleted() && !task.IsFaulted() ? task.Result() : meanwhile;
}

int OpponentRating() {
    const auto* matchmaking = MatchmakingManager::Instance();
    return matchmaking && matchmaking->Result().success ? matchmaking->Result().opponentRating : 0;
}

Task<int> GrantReward(UserDataManager& player, const MatchOutcome& outcome) {
    if (outcome.isSinglePlayer && MatchContext::AiDifficulty() > 0)
        return player.GrantPveRewardAsync(MatchContext::AiDeckElement(), MatchContext::AiDifficulty(),
                                          outcome.won);
    return player.GrantMatchRewardAsync(outcome.isSinglePlayer, outcome.won);
}

// All that can be told of a clear before its rewards have been saved.
std::optional<StageResult> ExpectedClear(const CampaignManager& campaign, const std::string& stageId,
                                         int turnCount) {
    const auto* stage = campaign.GetStageConfig(stageId);
    if (!stage) return std::nullopt;
    return StageResult{.stars = stage->CalculateStars(turnCount),
                       .previousStars = campaign.GetStageStars(stageId),
                       .rewards = {},
                       .nextStageId = campaign.Config()->GetNextStageId(stageId),
                       .turnCount = turnCount};
}

std::optional<int> NumberAfter(std::string_view prefix, std::string_view text) {
    return ParseInt(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
}

} // namespace

Routine MatchReport::RecordCo(MatchOutcome outcome) {
    if (MatchContext::IsTutorial()) return RecordTutorialCo();
    return MatchContext::IsCampaignStage() ? RecordStageClearCo(outcome) : RecordMatchCo(outcome);
}

Routine MatchReport::RecordTutorialCo() {
    auto* player = UserDataManager::Instance();
    if (!player) co_return;
    const auto save = player->SetTutorialCompletedAsync();
    co_await WaitBriefly(save);
}

Routine MatchReport::RecordStageClearCo(MatchOutcome outcome) {
    auto* campaign = CampaignManager::Instance();
    if (!outcome.won || !campaign) co_return;
    const std::string stageId = MatchContext::CampaignStageId();
    const auto expected = ExpectedClear(*campaign, stageId, outcome.turnCount);
    const auto record = campaign->RecordStageClear(stageId, outcome.turnCount);
    co_await WaitBriefly(record);
    stageClear = ResultOr(record, expected);

    auto* achievements = AchievementManager::Instance();
    if (!achievements) co_return;
    achievements->OnBattleWon(outcome.turnCount, false, outcome.damageTaken);
    if (stageClear) achievements->OnStageClear(stageId, stageClear->stars);
}

Routine MatchReport::RecordMatchCo(MatchOutcome outcome) {
    const auto* profile = UserDataManager::CurrentProfile();
    if (!profile) co_return;
    auto& player = *UserDataManager::Instance();
    const int ratingBefore = profile->rating;
    const int goldBefore = profile->gold;
    const auto record = player.RecordGameResultAsync(outcome.won, OpponentRating(), outcome.isSinglePlayer);
    const auto reward = GrantReward(player, outcome);
    const int rating = profile->rating;
    const int goldGained = profile->gold - goldBefore;
    co_await WaitBriefly(record, reward);
    ratingChange = ResultOr(record, rating - ratingBefore);
    gold = ResultOr(reward, goldGained);

    auto* achievements = AchievementManager::Instance();
    if (!outcome.won || !achievements) co_return;
    achievements->OnBattleWon(outcome.turnCount, !outcome.isSinglePlayer, outcome.damageTaken);
    if (ratingChange != 0) achievements->OnRatingChanged(rating);
}

std::string FormatStageDisplayName(std::string_view stageId) {
    if (stageId.empty()) return "???";
    const auto parts = Split(stageId, '_');
    const auto chapter = NumberAfter("ch", parts[0]);
    const auto stage = parts.size() > 1 ? NumberAfter("s", parts[1]) : std::nullopt;
    return chapter && stage ? Format("Ch.{0} - {1}", *chapter, *stage) : std::string(stageId);
}

} // namespace tessivar
