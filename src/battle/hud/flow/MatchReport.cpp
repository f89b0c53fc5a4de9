/*
 * Writes a finished match into the player's records along one of three paths: tutorial, campaign
 * stage or ordinary match. Each path calls its service, waits briefly for the save and logs a
 * failure. The campaign and match paths then leave their result in the report's fields and pass a
 * win on to the achievements. What a path needs to know of the old state is read before the
 * service is called, because the call already changes it.
 */
#include "battle/hud/flow/MatchReport.h"

#include "backend/matchmaking/MatchmakingManager.h"
#include "backend/player/UserDataManager.h"
#include "backend/progress/AchievementManager.h"
#include "backend/progress/CampaignManager.h"
#include "net/MatchContext.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

// Waits for all the tasks together, not for each in turn. The callers ask again whether a task is
// completed, because the wait can also end with the time used up.
template <class... T>
Routine WaitBriefly(Task<T>... tasks) {
    return WaitUntil([=] { return (tasks.IsCompleted() && ...); }, MatchReport::PatienceSeconds);
}

// Logs why a completed task failed, if it did.
template <class T>
bool Succeeded(const Task<T>& task, std::string_view step) {
    // The result is fetched only for the exception that a failed task throws from it.
    try {
        task.Result();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("[HUD] {0} error: {1}", step, failure.what());
        return false;
    }
}

// A step that is still saving counts as done, and one that failed has earned nothing.
template <class T>
T ResultOr(const Task<T>& task, T meanwhile, std::string_view step) {
    // With a rating expected to rise by 16, a save under way gives 16, a completed one its own
    // result and a failed one 0.
    if (!task.IsCompleted()) return meanwhile;
    return Succeeded(task, step) ? task.Result() : T{};
}

int OpponentRating() {
    const auto* matchmaking = MatchmakingManager::Find();
    return matchmaking && matchmaking->Result().success ? matchmaking->Result().opponentRating : 0;
}

Task<int> GrantReward(UserDataManager& player, const MatchOutcome& outcome) {
    // A single-player match without a difficulty above 0 falls through to the ordinary match
    // reward.
    if (outcome.isSinglePlayer && MatchContext::AiDifficulty() > 0)
        return player.GrantPveRewardAsync(MatchContext::AiDeckElement(), MatchContext::AiDifficulty(),
                                          outcome.won);
    return player.GrantMatchRewardAsync(outcome.isSinglePlayer, outcome.won);
}

// All that can be told of a clear before its rewards have been saved.
std::optional<StageResult> ExpectedClear(const CampaignManager& campaign, const std::string& stageId,
                                         int turnCount) {
    // Must run before the clear is recorded, or `previousStars` would already hold the new stars.
    const auto* stage = campaign.GetStageConfig(stageId);
    if (!stage) return std::nullopt;
    return StageResult{.stars = stage->CalculateStars(turnCount),
                       .previousStars = campaign.GetStageStars(stageId),
                       .rewards = {},
                       .nextStageId = campaign.Config()->GetNextStageId(stageId),
                       .turnCount = turnCount};
}

// The prefix may be absent: with "ch", both "ch2" and "2" give 2.
std::optional<int> NumberAfter(std::string_view prefix, std::string_view text) {
    return ParseInt(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
}

} // namespace

Routine MatchReport::RecordCo(MatchOutcome outcome) {
    // The tutorial is asked for first, so it wins over a campaign stage.
    if (MatchContext::IsTutorial()) return RecordTutorialCo();
    return MatchContext::IsCampaignStage() ? RecordStageClearCo(outcome) : RecordMatchCo(outcome);
}

Routine MatchReport::RecordTutorialCo() {
    auto* player = UserDataManager::Find();
    if (!player) co_return;
    const auto save = player->SetTutorialCompletedAsync();
    co_await WaitBriefly(save);
    if (save.IsCompleted() && Succeeded(save, "SetTutorialCompleted"))
        Log::Info("[HUD] Tutorial completed and saved");
}

Routine MatchReport::RecordStageClearCo(MatchOutcome outcome) {
    auto* campaign = CampaignManager::Find();
    const std::string stageId = MatchContext::CampaignStageId();
    if (!outcome.won) Log::Info("[HUD] Campaign defeat: {0}", stageId);
    if (!outcome.won || !campaign) co_return;
    const auto expected = ExpectedClear(*campaign, stageId, outcome.turnCount);
    const auto record = campaign->RecordStageClear(stageId, outcome.turnCount);
    co_await WaitBriefly(record);
    // Stays empty if the save failed, or if it is still running and the stage has no
    // configuration. The stage achievement below is then left out, but the won battle still
    // counts.
    stageClear = ResultOr(record, expected, "Campaign RecordStageClear");
    Log::Info("[HUD] Campaign clear: {0}", stageId);

    auto* achievements = AchievementManager::Find();
    if (!achievements) co_return;
    achievements->OnBattleWon(outcome.turnCount, false, outcome.damageTaken);
    if (stageClear) achievements->OnStageClear(stageId, stageClear->stars);
}

Routine MatchReport::RecordMatchCo(MatchOutcome outcome) {
    const auto* profile = UserDataManager::CurrentProfile();
    if (!profile) co_return;
    auto& player = UserDataManager::Instance();
    const int ratingBefore = profile->rating;
    const int goldBefore = profile->gold;
    const auto record = player.RecordGameResultAsync(outcome.won, OpponentRating(), outcome.isSinglePlayer);
    const auto reward = GrantReward(player, outcome);
    // Both are read after the calls and before the wait: the difference to the old values is what
    // the services changed at once.
    const int rating = profile->rating;
    const int goldGained = profile->gold - goldBefore;
    co_await WaitBriefly(record, reward);
    ratingChange = ResultOr(record, rating - ratingBefore, "RecordGameResult");
    gold = ResultOr(reward, goldGained, "GrantReward");

    auto* achievements = AchievementManager::Find();
    if (!outcome.won || !achievements) co_return;
    achievements->OnBattleWon(outcome.turnCount, !outcome.isSinglePlayer, outcome.damageTaken);
    // A failed save leaves `ratingChange` at 0, so no new rating is reported for it.
    if (ratingChange != 0) achievements->OnRatingChanged(rating);
}

std::string FormatStageDisplayName(std::string_view stageId) {
    if (stageId.empty()) return "???";
    const auto parts = Split(stageId, '_');
    const auto chapter = NumberAfter("ch", parts[0]);
    // An identifier without a second part has no stage number and is returned unchanged, as "ch2"
    // is. Parts after the second are ignored.
    const auto stage = parts.size() > 1 ? NumberAfter("s", parts[1]) : std::nullopt;
    return chapter && stage ? Format("Ch.{0} - {1}", *chapter, *stage) : std::string(stageId);
}

} // namespace tessivar
