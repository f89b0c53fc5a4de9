#pragma once

#include "backend/ServiceLog.h"
#include "backend/records/DeckData.h"
#include "backend/records/UserCollectionData.h"
#include "backend/records/UserProfileData.h"
#include "backend/records/UserStatsData.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

namespace tessivar {

struct WriteBatch;

// What `UserDataManager` announces, each time after the change.
struct PlayerDataEvents {
    // A load has ended without error.
    Event<> OnDataLoaded;
    // The record was loaded or saved, or another deck was selected.
    Event<const UserProfileData&> OnProfileUpdated;
    Event<const UserCollectionData&> OnCollectionUpdated;
    Event<const std::vector<DeckData>&> OnDecksUpdated;
    // The statistics were saved.
    Event<const UserStatsData&> OnStatsUpdated;
};

// The signed-in player's records in memory, and their saving. A save stores a record as it is when the
// save is called and answers whether it was written; a change that was not goes with the next save.
//
// The records are shared so that an operation can hold on to the one it changed while it waits: undoing
// its change then never touches a record that a load has put in its place.
class PlayerStore : public Owner {
public:
    PlayerStore(PlayerDataEvents& events, const ServiceLog& log) : events(events), log(log) {}

    // Whether there is a database and an account, and that account is not being wiped.
    bool CanWrite() const;

    Task<bool> SaveProfileAsync();
    Task<bool> SaveCollectionAsync();
    // Writes both or neither.
    Task<bool> SaveProfileAndCollectionAsync();
    // Makes saves of either record write both, until one that is issued from now on has succeeded.
    void JoinNextSave() { ++joinsAsked; }
    Task<bool> SaveStatsAsync();

    // The writes that store `changed` as the profile, for a commit that must not be stored without it. The
    // profile in memory is left alone; change and save it once that commit has succeeded.
    WriteBatch WritesFor(const UserProfileData& changed) const;
    // Answers whether the batch was written, logging a failure as "Failed to <action>". Needs `CanWrite()`.
    Task<bool> CommitAsync(WriteBatch batch, const char* action);

    // These raise the record's event if the record is there.
    void AnnounceProfile() const;
    void AnnounceCollection() const;

    // Drops the records and ends the current generation.
    void Clear();

    PlayerDataEvents& events;
    const ServiceLog& log;

    std::string userId;
    std::shared_ptr<UserProfileData> profile;
    std::shared_ptr<UserCollectionData> collection;
    std::shared_ptr<UserStatsData> stats;
    std::vector<DeckData> decks; // Oldest first.

    // Grows with each load, reset and sign-out. An answer to a request of an earlier one is dropped.
    int generation = 0;
    bool isLoaded = false;
    bool isNewUser = false;
    bool isResetting = false;
    // `stats` is a blank in place of a document that could not be read, and must not overwrite it.
    bool statsAreStandIn = false;

private:
    bool MustSaveTogether() const { return joinsDone < joinsAsked && profile && collection; }

    int joinsAsked = 0;
    int joinsDone = 0;
};

} // namespace tessivar
