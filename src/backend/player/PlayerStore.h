#pragma once

#include "backend/ServiceLog.h"
#include "backend/records/DeckData.h"
#include "backend/records/UserCollectionData.h"
#include "backend/records/UserProfileData.h"
#include "backend/records/UserStatsData.h"
#include "platform/cloud/model/WriteBatch.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

#include <functional>

namespace tessivar {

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
    // A commit's answer was lost and the records could not be read back for `UnconfirmedSeconds` since it
    // was sent: the change is not confirmed yet, and the save waits until the server can say.
    Event<> OnChangeUnconfirmed;
    // The save of that change has ended, and with it the wait: whether the change is stored.
    Event<bool> OnChangeSettled;
};

// The stored document with the record's fields put in place of its own; the keys that the record does not
// know stay.
ValueMap WithRecord(ValueMap stored, const ValueMap& record);

// How a save ended. When its answer was lost, the save reads the records back before it says.
enum class SaveOutcome {
    Stored,
    NotStored, // Nothing of it reached the server; the changes wait in memory for the next save.
    Refused,   // The server refused it, or the change no longer fits what is stored; nothing was stored.
};

// A record as this client last knew it on the server.
struct StoredCopy {
    ValueMap fields; // The whole document, with the keys that this build does not know.
    std::int64_t revision = 0;
    bool revisionKnown = false; // A commit's answer does not carry the new revision.
};

// The signed-in player's records in memory, and their saving. Memory is what was last read from the
// server, with the changes not yet stored on top. A save stores them all, with what goes along, in one
// commit made on the revisions it was based on: when somebody else (another device) has written meanwhile,
// it reads again and puts the changes on top of what it found. Saves run one after another.
//
// The records are shared so that an operation can hold on to the one it changed while it waits: undoing
// its change then never touches a record that a load has put in its place.
class PlayerStore : public Owner {
public:
    // How long a change whose answer was lost may wait, unconfirmed, before the player is told.
    static constexpr double UnconfirmedSeconds = 5;

    PlayerStore(PlayerDataEvents& events, const ServiceLog& log) : events(events), log(log) {}

    // Whether there is a database and an account, and that account is not being wiped.
    bool CanWrite() const;

    // Every one of these stores all the records' changes; they differ only in what they report.
    Task<bool> SaveProfileAsync();
    Task<bool> SaveCollectionAsync();
    Task<bool> SaveProfileAndCollectionAsync() { return SaveProfileAsync(); }
    Task<bool> SaveStatsAsync();

    // Answers whether a change still makes sense on the records as they are stored.
    using StillApplies = std::function<bool(const UserProfileData& stored, const UserCollectionData& cards)>;

    // Stores the records' changes and `alongside` in one commit. `stillApplies` is asked, whenever the
    // stored profile or collection turns out to have changed, whether the change still makes sense on it.
    // `action` is for the log: "Failed to <action>".
    Task<SaveOutcome> SyncAsync(WriteBatch alongside, std::string action, StillApplies stillApplies = {});
    // Answers whether the batch was stored, together with the records' changes. Needs `CanWrite()`.
    Task<bool> CommitAsync(WriteBatch batch, const char* action);

    // Stores a deck document, or deletes it when `fields` is empty, on the revision that it was last read or
    // stored at, together with the records' changes. When another device has written the deck meanwhile,
    // the change is put on top of what it wrote; a change to a deck that was deleted meanwhile, or a new deck
    // whose identifier was taken, no longer applies. Answers whether it was stored.
    Task<bool> WriteDeckAsync(std::string deckId, std::optional<ValueMap> fields, std::string action);
    // The deck's document as last read or stored; null when it is not stored.
    const ValueMap* StoredDeck(const std::string& deckId) const;

    // The profile as it was last read or stored.
    UserProfileData StoredProfile() const;

    // What a load has read, or written in the place of a missing document.
    void RememberStored(const DocumentSnapshot& read);
    // A deck as read, or as stored by a commit of this client's.
    void RememberDeck(const DocumentSnapshot& read);
    void RememberDeckWritten(const std::string& deckId, ValueMap fields);
    void RememberWritten(const DocumentPath& path, ValueMap fields);
    // Follows the stored records, to learn the revision of each of this client's own writes, which spares
    // the next save a read. A change from elsewhere is left to the next save's commit to find.
    void WatchStoredRecords();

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
    // A deck's document that waits to be stored, or deleted when `fields` is empty.
    struct DeckChange {
        std::string deckId;
        std::optional<ValueMap> fields;
        bool stored = false;
        bool refused = false;
    };
    // What one attempt of a save sends, and so what the server holds if it arrives.
    struct Sent {
        std::string mark;
        std::int64_t profileRevision = 0; // What it was made on.
        WriteBatch batch;
        ValueMap profile;
        std::optional<ValueMap> collection, stats;
        std::vector<std::pair<std::shared_ptr<DeckChange>, std::optional<ValueMap>>> decks;
    };
    struct Reads;
    // The record that a save of its own writes and announces even when it holds no change; the profile is
    // announced only after a save of it or of everything.
    enum class Own { None, Profile, Collection, Stats };
    Task<SaveOutcome> StartSync(WriteBatch alongside, std::string action, StillApplies stillApplies, Own own);

    // Tells the player how a change that they were told was unconfirmed ended.
    Task<SaveOutcome> SettleAsync(Task<SaveOutcome> sync);
    Task<SaveOutcome> RunSyncAsync(std::optional<Task<SaveOutcome>> previous, WriteBatch alongside,
                                   std::string action, StillApplies stillApplies, Own own);
    // Null when the generation ended, or when a read failed and `untilAnswered` is false; otherwise it
    // tries again, more slowly each time, until the server answers.
    Task<std::optional<Reads>> ReadAsync(int started, bool untilAnswered);
    // Puts the changes in memory on top of what was read. Answers whether the stored profile or collection
    // had changed.
    static std::string ProblemWithReads(const Reads& reads);
    bool CatchUp(const Reads& reads);
    // Looks the commits whose answers were lost up in the profile as read. Answers the mark of the one that
    // arrived, if any, in which case the stored records are what it sent.
    std::optional<std::string> SettleDoubts(const DocumentSnapshot& readProfile);
    Sent Compose(const WriteBatch& alongside, Own own);
    StoredCopy* CopyAt(const DocumentPath& path);
    void Heard(const DocumentSnapshot& document);
    // The records as they are stored after `sent` arrived.
    void Adopt(const Sent& sent);

    // Carries the waiting deck changes over to the decks as read. Answers whether one no longer applies.
    bool CatchUpDecks(const std::map<std::string, DocumentSnapshot>& read);
    bool DeckRevisionsKnown() const;
    // Follows a deck's document, as `WatchStoredRecords` does the records'.
    void WatchDeck(const std::string& deckId);

    StoredCopy storedProfile, storedCollection, storedStats;
    std::map<std::string, StoredCopy> storedDecks; // By identifier; a missing one is not stored.
    std::map<std::string, std::shared_ptr<DeckChange>> pendingDecks;
    std::map<std::string, std::shared_ptr<void>> deckWatches;
    std::optional<Task<SaveOutcome>> lastSync;
    std::vector<Sent> doubtful; // Commits whose answers were lost, until it is known whether they arrived.
    double doubtSince = 0;      // When the first of them was sent, on the real clock.
    bool toldUnconfirmed = false;
    std::vector<std::shared_ptr<void>> watches;
    std::map<std::string, DocumentSnapshot> heard; // The latest snapshot of each record's document.
    std::string commitPrefix;
    int commitCount = 0;
};

} // namespace tessivar
