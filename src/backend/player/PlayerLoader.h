#pragma once

#include "backend/player/PlayerStore.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// Fills the store from an account's documents, creates those that a new player lacks, and wipes them.
class PlayerLoader : public Owner {
public:
    explicit PlayerLoader(PlayerStore& store) : store(store) {}

    // False when it failed, or was overtaken by a sign-out or another load.
    Task<bool> LoadUserDataAsync(std::string userId);
    Task<bool> ResetAllDataAsync();
    bool IsLoading() const { return loadsUnderWay > 0; }

private:
    Task<bool> LoadRecordsAsync(std::string userId);
    Task<> LoadProfileAsync();
    Task<> LoadCollectionAsync();
    Task<> LoadDecksAsync();
    // Never fails: the game can be played without statistics.
    Task<> LoadStatsAsync(Task<> profileStep);
    UserStatsData StatsFromProfile() const;
    Task<> DeleteDocumentsAsync(std::string userId);

    // The request's result, or `TaskCancelled` if the store has moved on to another generation meanwhile.
    template <class T>
    Task<T> UnlessOvertaken(Task<T> request);

    PlayerStore& store;
    int loadsUnderWay = 0;
};

} // namespace tessivar
