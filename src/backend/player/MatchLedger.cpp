/*
 * Books a finished match in two separate steps: RecordGameResultAsync counts it and moves the
 * rating, and the two Grant methods pay gold through PayAsync. They change the records that
 * PlayerStore shares first and then ask the store to save, so the new numbers can be read before
 * the server has answered. Without a profile they change nothing and return 0.
 */
#include "backend/player/MatchLedger.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

constexpr int PVP_WIN_REWARD = 100;
constexpr int PVP_LOSE_REWARD = 30;
constexpr int PVE_WIN_REWARD = 50;
constexpr int PVE_LOSE_REWARD = 10;
constexpr int FIRST_CLEAR_EASY = 50, FIRST_CLEAR_NORMAL = 100, FIRST_CLEAR_HARD = 200;
constexpr int REPEAT_EASY = 10, REPEAT_NORMAL = 20, REPEAT_HARD = 30;

struct ChallengeReward {
    int difficulty;
    int firstClear;
    int repeatClear;
};

// RewardOf falls back on the first row, so the easiest difficulty has to stay there.
// GetPveClearedMask walks the same rows, so a row added here also gets a bit.
constexpr ChallengeReward ChallengeRewards[] = {{1, FIRST_CLEAR_EASY, REPEAT_EASY},
                                                {2, FIRST_CLEAR_NORMAL, REPEAT_NORMAL},
                                                {3, FIRST_CLEAR_HARD, REPEAT_HARD}};

// An unknown difficulty pays like the easiest.
const ChallengeReward& RewardOf(int difficulty) {
    const auto* row = std::ranges::find(ChallengeRewards, difficulty, &ChallengeReward::difficulty);
    return row != std::end(ChallengeRewards) ? *row : ChallengeRewards[0];
}

std::string GetClearKey(std::string_view element, int difficulty) {
    return Format("{0}_{1}", element, difficulty);
}

const char* OutcomeName(bool won) {
    return won ? "WIN" : "LOSS";
}

} // namespace

int MatchLedger::GetMatchRewardAmount(bool isPvE, bool won) {
    if (isPvE) return won ? PVE_WIN_REWARD : PVE_LOSE_REWARD;
    return won ? PVP_WIN_REWARD : PVP_LOSE_REWARD;
}

// Returns the rating change, 0 for a match that is not rated, whether or not the saves succeed.
// Profile and statistics are both changed before either save is asked for, so the first commit can
// already carry both.
Task<int> MatchLedger::RecordGameResultAsync(bool won, int opponentRating, bool isPvE,
                                             MatchStatsResult battleStats) {
    const auto profile = store.profile;
    if (!profile) co_return 0;
    AddTo(profile->totalGames, 1);
    AddTo(won ? profile->wins : profile->losses, 1);
    // A negative opponent rating means that there is none to compare with, so the rating stays as
    // it is, as it does in PvE.
    const int change = !isPvE && opponentRating >= 0 ? UpdateRating(*profile, opponentRating, won) : 0;

    if (const auto stats = store.stats) {
        stats->RecordMatch(won, isPvE, profile->rating, battleStats);
        store.log.Info("Stats: streak={0}, bestStreak={1}, seasonHigh={2}, pvp={3}W/{4}L, pve={5}W/{6}L",
                       stats->currentStreak, stats->bestWinStreak, stats->seasonHighestRating, stats->pvpWins,
                       stats->pvpLosses, stats->pveWins, stats->pveLosses);
    }
    const auto profileSave = store.SaveProfileAsync();
    const auto statsSave = store.SaveStatsAsync();
    co_await WhenAll(profileSave, statsSave);
    co_return change;
}

// Expects totalGames to count this match already, since the new rating is worked out from it.
int MatchLedger::UpdateRating(UserProfileData& profile, int opponentRating, bool won) const {
    const int before = profile.rating;
    profile.rating = EloRatingSystem::CalculateNewRating(before, opponentRating, won, profile.totalGames);
    const int change = profile.rating - before;
    store.log.Info("Elo: {0} → {1} ({2}{3}) vs opponent {4}, {5}", before, profile.rating,
                   change >= 0 ? "+" : "", change, opponentRating, OutcomeName(won));
    return change;
}

Task<int> MatchLedger::GrantMatchRewardAsync(bool isPvE, bool won) {
    if (!store.profile) return CompletedTask<int>(0);
    return PayAsync(GetMatchRewardAmount(isPvE, won),
                    Format("Match reward: {0} {1}", isPvE ? "PvE" : "PvP", OutcomeName(won)));
}

// A loss pays nothing and marks nothing. Difficulty 2 pays 100 the first time and 20 from then on.
Task<int> MatchLedger::GrantPveRewardAsync(std::string element, int difficulty, bool won) {
    if (!store.profile || !won) return CompletedTask<int>(0);
    const std::string key = GetClearKey(element, difficulty);
    // The insertion itself tells whether this is the first clear: emplace leaves a key alone that
    // is already there.
    const bool isFirst = store.profile->pveClearedStages.emplace(key, true).second;
    const ChallengeReward& reward = RewardOf(difficulty);
    return PayAsync(isFirst ? reward.firstClear : reward.repeatClear,
                    Format("PvE reward: {0} {1}", key, isFirst ? "FIRST" : "REPEAT"));
}

// Needs a loaded profile, which the callers check. The pointer is copied so that the profile
// outlives a Clear during the save.
Task<int> MatchLedger::PayAsync(int gold, std::string occasion) {
    const auto profile = store.profile;
    AddTo(profile->gold, gold);
    co_await store.SaveProfileAsync();
    store.log.Info("{0} +{1}G (total: {2}G)", occasion, gold, profile->gold);
    co_return gold;
}

bool MatchLedger::IsPveCleared(std::string_view element, int difficulty) const {
    return store.profile && store.profile->pveClearedStages.contains(GetClearKey(element, difficulty));
}

// Bit 0 stands for difficulty 1. With 1 and 3 cleared the mask is 1 | 4 = 5.
int MatchLedger::GetPveClearedMask(std::string_view element) const {
    int mask = 0;
    for (const auto& row : ChallengeRewards)
        if (IsPveCleared(element, row.difficulty)) mask |= 1 << (row.difficulty - 1);
    return mask;
}

} // namespace tessivar
