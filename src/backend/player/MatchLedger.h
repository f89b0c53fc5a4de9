#pragma once

#include "backend/player/PlayerStore.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// Turns the end of a match into results, a rating, statistics and gold. What it gives stays in memory when
// the save fails.
class MatchLedger : public Owner {
public:
    explicit MatchLedger(PlayerStore& store) : store(store) {}

    static int GetMatchRewardAmount(bool isPvE, bool won);

    Task<int> RecordGameResultAsync(bool won, int opponentRating, bool isPvE, MatchStatsResult battleStats);
    Task<int> GrantMatchRewardAsync(bool isPvE, bool won);
    Task<int> GrantPveRewardAsync(std::string element, int difficulty, bool won);

    bool IsPveCleared(std::string_view element, int difficulty) const;
    int GetPveClearedMask(std::string_view element) const;

private:
    int UpdateRating(UserProfileData& profile, int opponentRating, bool won) const;
    Task<int> PayAsync(int gold, std::string occasion);

    PlayerStore& store;
};

} // namespace tessivar
