/*
 * Keeps the player's records in memory and brings changes to them to the database, one sync at a
 * time. A save passes through StartSync, which queues it behind lastSync, to RunSyncAsync, where
 * Compose builds one commit from the differences to the stored copies and Adopt makes that commit
 * the new stored state. When a revision is unknown, a commit conflicts or its answer is lost, the
 * records are read back and the local changes are carried over to them before the next try.
 * Listeners report stored documents through Heard, which saves many of those reads. Clear raises
 * the generation, and work begun under the old one stops when it next compares.
 */
#include "backend/player/PlayerStore.h"

#include "backend/account/BackendManager.h"
#include "backend/player/Rebase.h"
#include "backend/records/PlayerDocuments.h"
#include "backend/records/RecordChecks.h"
#include "platform/cloud/client/DocumentClient.h"
#include "platform/runtime/Task.h"

#include <fmt/format.h>
#include <random>

namespace tessivar {
namespace {

// Tries before a save gives up on a profile that keeps changing under it.
constexpr int MaxAttempts = 5;
// How many commits a profile remembers, for a device whose answer was lost to look itself up.
constexpr std::size_t RememberedCommits = 16;
// The field of the profile document in which Compose leaves the marks and SettleDoubts looks for
// them.
constexpr std::string_view CommitsKey = "recentCommits";
// In seconds. The pauses in ReadAsync double up to this: 0.5, 1, 2, 4, 8, 8.
constexpr double LongestReadPause = 8;
// Reads of the records before a commit, while no answer is in doubt.
constexpr int ReadTries = 3;

// The record's fields as this build writes them, from a stored document.
template <class Record>
ValueMap Normalised(const StoredCopy& stored, Record (*read)(const DocumentSnapshot&)) {
    // Reading and writing the fields once gives both sides of a comparison the same form, so that
    // a field which this build does not write is not taken for a change. Fields that cannot be
    // read are compared as they are.
    try {
        return ToDocument(read({{}, stored.fields, stored.revision}));
    } catch (const std::exception&) {
        return stored.fields;
    }
}

// Puts the changes in `record` on top of what the server holds now. Answers whether that held any news.
template <class Record>
bool CatchUp(Record& record, const StoredCopy& before, const StoredCopy& now,
             Record (*read)(const DocumentSnapshot&)) {
    // Three versions meet here: the basis that the local changes started from, the record with
    // those changes, and what the server holds. If the basis and the server agree, the record is
    // left alone, unsaved changes included.
    const ValueMap basis = Normalised(before, read);
    const ValueMap theirs = Normalised(now, read);
    if (basis == theirs) return false;
    // Assigns into the existing object, so whoever shares the record sees the merged values.
    record = read({{}, Rebase(basis, ToDocument(record), theirs), now.revision});
    return true;
}

StoredCopy Known(const DocumentSnapshot& read) {
    return {read.fields, read.revision, true};
}

// Sixteen hexadecimal digits from two random numbers, which keep the marks of different devices
// and runs apart.
std::string NewCommitPrefix() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

} // namespace

// Keeps stored fields that the record does not have: {a: 1, b: 2} with the record {b: 3} gives {a:
// 1, b: 3}. Writing the record alone would drop what another build or Compose has put there.
ValueMap WithRecord(ValueMap stored, const ValueMap& record) {
    for (const auto& [key, value] : record)
        stored.insert_or_assign(key, value);
    return stored;
}

bool PlayerStore::CanWrite() const {
    return DefaultDatabase() && !userId.empty() && !isResetting;
}

// Refused and NotStored both come back as false; a caller that must tell them apart uses
// SyncAsync.
Task<bool> PlayerStore::CommitAsync(WriteBatch batch, const char* action) {
    auto sync = SyncAsync(std::move(batch), action);
    co_return co_await sync == SaveOutcome::Stored;
}

// Every sync writes the profile and takes along other records that have changed. The Own value
// makes sure that the named record is written even if it has not, and picks the log line and the
// announcement.
Task<bool> PlayerStore::SaveProfileAsync() {
    auto sync = StartSync({}, "save profile", {}, Own::Profile);
    co_return co_await sync == SaveOutcome::Stored;
}

Task<bool> PlayerStore::SaveCollectionAsync() {
    if (!collection) co_return false;
    auto sync = StartSync({}, "save collection", {}, Own::Collection);
    co_return co_await sync == SaveOutcome::Stored;
}

Task<bool> PlayerStore::SaveStatsAsync() {
    if (!CanWrite() || !stats) co_return false;
    if (statsAreStandIn) {
        log.Warning("Stats not saved: the stored ones could not be loaded");
        co_return false;
    }
    auto sync = StartSync({}, "save stats", {}, Own::Stats);
    co_return co_await sync == SaveOutcome::Stored;
}

Task<SaveOutcome> PlayerStore::SyncAsync(WriteBatch alongside, std::string action,
                                         StillApplies stillApplies) {
    return StartSync(std::move(alongside), std::move(action), std::move(stillApplies), Own::None);
}

// Hands the current lastSync to the new sync as the one to wait for, then takes its place, which
// makes a queue. What is kept is the settled task, so the next sync also waits until listeners
// have heard how this one ended.
Task<SaveOutcome> PlayerStore::StartSync(WriteBatch alongside, std::string action, StillApplies stillApplies,
                                         Own own) {
    auto sync = SettleAsync(
        RunSyncAsync(lastSync, std::move(alongside), std::move(action), std::move(stillApplies), own));
    lastSync = sync;
    return sync;
}

// Turns an exception into NotStored, so those who wait for the sync get an outcome in any case.
Task<SaveOutcome> PlayerStore::SettleAsync(Task<SaveOutcome> sync) {
    SaveOutcome outcome = SaveOutcome::NotStored;
    try {
        outcome = co_await sync;
    } catch (const std::exception&) {
        // Reported by the sync itself.
    }
    // Clearing the flag while reading it gives each OnChangeUnconfirmed exactly one
    // OnChangeSettled.
    if (std::exchange(toldUnconfirmed, false)) {
        log.Info("The unconfirmed change is settled: {0}",
                 outcome == SaveOutcome::Stored ? "stored" : "not stored");
        events.OnChangeSettled(outcome == SaveOutcome::Stored);
    }
    co_return outcome;
}

// One reading of the stored records. The statistics mean something only if hasStats is set;
// otherwise they are an empty snapshot.
struct PlayerStore::Reads {
    DocumentSnapshot profile, collection, stats;
    bool hasStats = false;
    std::map<std::string, DocumentSnapshot> decks; // The decks whose changes wait.
};

// Without fields the change is a deletion. A newer change to the same deck takes the place of one
// that still waits.
Task<bool> PlayerStore::WriteDeckAsync(std::string deckId, std::optional<ValueMap> fields,
                                       std::string action) {
    if (!CanWrite()) co_return false;
    // Shared, because the change can be stored by another sync that composes its commit while this
    // one queues, and is then no longer in pendingDecks. That is why the result comes from the
    // change and not from the outcome of the sync.
    auto change = std::make_shared<DeckChange>(DeckChange{deckId, std::move(fields)});
    pendingDecks.insert_or_assign(deckId, change);
    auto sync = SyncAsync({}, std::move(action));
    co_await sync;
    // The deck list changes only once the database has: a change that was not stored is not kept for later.
    if (const auto waiting = pendingDecks.find(deckId);
        waiting != pendingDecks.end() && waiting->second == change)
        pendingDecks.erase(waiting);
    co_return change->stored;
}

// Null for a deck that is not known to be stored. The pointer leads into storedDecks, so it should
// not be kept across an await.
const ValueMap* PlayerStore::StoredDeck(const std::string& deckId) const {
    const auto stored = storedDecks.find(deckId);
    return stored == storedDecks.end() ? nullptr : &stored->second.fields;
}

// A commit whose answer is lost may or may not have been stored. Until the records have been read back, no
// other save starts and the caller hears nothing, so that nobody reports a guess or builds on one. Each
// commit is made on the revisions that it was based on, and carries a mark that the profile keeps, so the
// read tells which of them arrived; one that did not can no longer arrive once another has.
Task<SaveOutcome> PlayerStore::RunSyncAsync(std::optional<Task<SaveOutcome>> previous, WriteBatch alongside,
                                            std::string action, StillApplies stillApplies, Own own) {
    if (previous) {
        try {
            co_await *previous;
        } catch (const std::exception&) {
            // It has reported for itself.
        }
    }
    // Checked after the wait, since a sign-out or a reset may have come in between. A profile is
    // needed for every commit because it carries the mark.
    if (!CanWrite() || !profile) co_return SaveOutcome::NotStored;
    const int started = generation;
    // The marks of this call alone. A doubtful commit left by an earlier sync may turn out to have
    // arrived, but that does not make this action stored.
    std::vector<std::string> marksSent;

    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        // A commit names the revision that it replaces, and Adopt does not know the new one. If
        // the listener has not reported it yet, the records have to be read first.
        const bool revisionsKnown =
            storedProfile.revisionKnown && (!collection || storedCollection.revisionKnown) &&
            (!stats || statsAreStandIn || storedStats.revisionKnown) && DeckRevisionsKnown();
        if (attempt > 1 || !revisionsKnown || !doubtful.empty()) {
            const bool wasInDoubt = !doubtful.empty();
            auto reading = ReadAsync(started, wasInDoubt);
            const auto reads = co_await reading;
            if (generation != started) co_return SaveOutcome::NotStored;
            if (!reads) {
                log.Error("❌ Failed to {0}: the stored records could not be read", action);
                co_return SaveOutcome::NotStored;
            }
            // Caught up with, an odd record would go back to the server under this device's name.
            if (const auto problem = ProblemWithReads(*reads); !problem.empty()) {
                log.Error("❌ Failed to {0}: the stored records hold what the game never writes ({1})", action,
                          problem);
                co_return SaveOutcome::NotStored;
            }
            // Has to come before CatchUp: if a commit arrived, Adopt makes it the basis. With the
            // old basis its changes would look unsaved and be put on top of a server state that
            // already has them.
            const auto arrived = SettleDoubts(reads->profile);
            if (arrived && std::ranges::find(marksSent, *arrived) != marksSent.end()) {
                // Nothing is sent again. Catching up still matters, because another device may
                // have written after the commit arrived.
                CatchUp(*reads);
                CatchUpDecks(reads->decks);
                log.Info("✅ Stored after all: {0}", action);
                AnnounceProfile();
                AnnounceCollection();
                co_return SaveOutcome::Stored;
            }
            const bool changed = CatchUp(*reads);
            // A refused deck change is taken out, and the rest of the sync goes on without it.
            if (CatchUpDecks(reads->decks))
                log.Warning("Not stored: a deck change of {0} no longer applies to the stored deck", action);
            if (changed) {
                AnnounceProfile();
                AnnounceCollection();
            }
            // Asked only when the server had news, and about the stored records without the local
            // changes. As long as nothing has changed there, the caller's own check still holds.
            if (stillApplies && changed &&
                !stillApplies(ReadProfile(reads->profile), ReadCollection(reads->collection))) {
                log.Warning("Not stored: {0} no longer applies to the stored records", action);
                co_return SaveOutcome::Refused;
            }
        }
        // A spend that was covered when it was made may no longer be once the records have caught
        // up with another device.
        if (!HoldsNothingNegative(ToDocument(*profile)) ||
            (collection && !HoldsNothingNegative(ToDocument(*collection)))) {
            log.Warning("Not stored: {0} would take more than is stored", action);
            co_return SaveOutcome::Refused;
        }

        Sent sent = Compose(alongside, own);
        // Noted before sending, so that a later read can recognise the commit if its answer is
        // lost.
        marksSent.push_back(sent.mark);
        const double sentAt = Time::RealNow();
        try {
            co_await DefaultDatabase()->Commit(sent.batch);
        } catch (const CloudError& error) {
            if (generation != started) co_return SaveOutcome::NotStored;
            // The next attempt reads the records first. Five conflicts in a row end the sync.
            if (error.Code() == CloudErrorCode::Conflict) continue;
            if (error.Code() == CloudErrorCode::NetworkFailed) {
                // Not an attempt that counts: it is not over until the server has said.
                log.Warning("No answer to {0}; reading the records back", action);
                // The clock runs from the first commit in doubt; later ones do not reset it.
                if (doubtful.empty()) doubtSince = sentAt;
                doubtful.push_back(std::move(sent));
                // Cancels the loop's increment, so the next round has the same number. Even if
                // that is 1, the entry in doubtful forces a read.
                --attempt;
                continue;
            }
            log.Error("❌ Failed to {0}: {1}", action, error.what());
            co_return error.Code() == CloudErrorCode::PermissionDenied ? SaveOutcome::Refused
                                                                       : SaveOutcome::NotStored;
        } catch (const std::exception& error) {
            log.Error("❌ Failed to {0}: {1}", action, error.what());
            co_return SaveOutcome::NotStored;
        }
        // The commit was stored, but the stored copies now belong to another generation and must
        // not be overwritten with it.
        if (generation != started) co_return SaveOutcome::NotStored;
        // Each of them was made on a revision that this commit has just replaced, so none can arrive now.
        doubtful.clear();
        Adopt(sent);
        switch (own) {
        case Own::None: log.Info("✅ Stored: {0}", action); break;
        case Own::Profile: log.Info("✅ Profile saved"); break;
        case Own::Collection: log.Info("✅ Collection saved"); break;
        case Own::Stats: log.Info("✅ Stats saved"); break;
        }
        // A save of the collection or the statistics also writes the profile but does not announce
        // it.
        if (own == Own::None || own == Own::Profile) AnnounceProfile();
        if (sent.collection) AnnounceCollection();
        if (sent.stats)
            if (const auto held = stats) events.OnStatsUpdated(*held);
        co_return SaveOutcome::Stored;
    }
    log.Error("❌ Failed to {0}: the stored records kept changing", action);
    co_return SaveOutcome::NotStored;
}

// Gives nothing when the store has moved on or the reading failed. With untilAnswered it goes on
// after every error, because a commit in doubt has to be settled. Otherwise a lost request is
// tried three times in all, with pauses of 0.5 and 1 second, and other errors end it at once.
Task<std::optional<PlayerStore::Reads>> PlayerStore::ReadAsync(int started, bool untilAnswered) {
    int tries = 0;
    for (double pause = 0.5;; pause = std::min(2 * pause, LongestReadPause)) {
        // Checked again after every pause, since userId, from which the paths are built, may have
        // changed meanwhile.
        if (generation != started || !DefaultDatabase()) co_return std::nullopt;
        auto& database = *DefaultDatabase();
        const bool readsStats = stats && !statsAreStandIn;
        auto profileRead = database.Get(ProfilePath(userId));
        auto collectionRead = database.Get(CardCollectionPath(userId));
        // An empty result that is ready at once lets the code below treat both cases alike.
        auto statsRead = readsStats ? database.Get(StatsPath(userId)) : CompletedTask<DocumentSnapshot>();
        std::vector<std::pair<std::string, Task<DocumentSnapshot>>> deckReads;
        for (const auto& [deckId, change] : pendingDecks)
            deckReads.emplace_back(deckId, database.Get(DecksPath(userId).Document(deckId)));
        try {
            co_await WhenAll(profileRead, collectionRead, statsRead);
            Reads reads{profileRead.Result(), collectionRead.Result(), statsRead.Result(), readsStats};
            for (auto& [deckId, read] : deckReads)
                reads.decks.emplace(deckId, co_await read);
            if (generation != started) co_return std::nullopt;
            co_return reads;
        } catch (const std::exception& error) {
            // Nothing has been sent yet, so reading again after a lost request is safe.
            const auto* cloudError = dynamic_cast<const CloudError*>(&error);
            const bool lost = cloudError && cloudError->Code() == CloudErrorCode::NetworkFailed;
            if (!untilAnswered && (!lost || ++tries == ReadTries)) co_return std::nullopt;
            log.Warning("The stored records could not be read yet: {0}", error.what());
            // Told once, when the doubt has lasted UnconfirmedSeconds; SettleAsync resets the flag
            // when the sync ends.
            if (untilAnswered && !toldUnconfirmed && Time::RealNow() - doubtSince >= UnconfirmedSeconds) {
                toldUnconfirmed = true;
                log.Warning(
                    "A change is not confirmed yet: waiting for the server to say whether it arrived");
                events.OnChangeUnconfirmed();
            }
        }
        co_await RealSeconds(pause);
    }
}

// A commit whose answer was lost either shows its mark in the profile, or can no longer arrive once the
// profile has another revision than the one it was made on.
std::optional<std::string> PlayerStore::SettleDoubts(const DocumentSnapshot& readProfile) {
    // Null when the profile has no such list, and then no commit counts as arrived.
    const auto* marks = readProfile[CommitsKey].As<ValueArray>();
    const auto arrived = std::ranges::find_if(doubtful, [&](const Sent& sent) {
        return marks && std::ranges::find(*marks, Value(sent.mark)) != marks->end();
    });
    std::optional<std::string> found;
    if (arrived != doubtful.end()) {
        // Copied out before the erase below removes the entry that it comes from.
        found = arrived->mark;
        Adopt(*arrived);
    }
    // One arrival rules out the rest. Without one, a commit made on revision 7 stays in doubt
    // while the profile is still at 7, and is dropped once the profile is at 8 without its mark.
    std::erase_if(doubtful,
                  [&](const Sent& sent) { return found || sent.profileRevision != readProfile.revision; });
    return found;
}

// Names the first problem found, or gives an empty string. A deck that no longer exists is left to
// CatchUpDecks.
std::string PlayerStore::ProblemWithReads(const Reads& reads) {
    auto problem = ProblemWith(ReadProfile(reads.profile));
    if (problem.empty()) problem = ProblemWith(ReadCollection(reads.collection));
    for (const auto& [deckId, deck] : reads.decks)
        if (problem.empty() && deck.Exists()) problem = ProblemWith(ReadDeck(deck));
    return problem;
}

// Each record is merged before its stored copy is replaced, since the old copy is the basis of the
// merge. The answer covers the profile and the collection; news in the statistics does not count.
bool PlayerStore::CatchUp(const Reads& reads) {
    bool changed = false;
    if (profile) changed = tessivar::CatchUp(*profile, storedProfile, Known(reads.profile), &ReadProfile);
    storedProfile = Known(reads.profile);
    if (collection)
        changed =
            tessivar::CatchUp(*collection, storedCollection, Known(reads.collection), &ReadCollection) ||
            changed;
    storedCollection = Known(reads.collection);
    if (reads.hasStats) {
        if (stats) tessivar::CatchUp(*stats, storedStats, Known(reads.stats), &ReadStats);
        storedStats = Known(reads.stats);
    }
    return changed;
}

// A deck without a stored copy counts as known: Compose then requires revision 0, that is, no such
// document.
bool PlayerStore::DeckRevisionsKnown() const {
    return std::ranges::all_of(pendingDecks, [&](const auto& pending) {
        const auto stored = storedDecks.find(pending.first);
        return stored == storedDecks.end() || stored->second.revisionKnown;
    });
}

// A deck is one player's own, and a change to it is the whole document: carried over to what another device
// stored, it keeps the other's changes to the fields that this one left alone.
bool PlayerStore::CatchUpDecks(const std::map<std::string, DocumentSnapshot>& read) {
    bool refused = false;
    for (const auto& [deckId, now] : read) {
        const auto waiting = pendingDecks.find(deckId);
        const auto basis = storedDecks.find(deckId);
        const bool wasStored = basis != storedDecks.end();
        if (waiting != pendingDecks.end()) {
            DeckChange& change = *waiting->second;
            // Either the deck has appeared or gone since the stored copy was taken, or its fields
            // differ from that copy.
            const bool changedElsewhere =
                wasStored != now.Exists() || (wasStored && basis->second.fields != now.fields);
            // A deletion has no fields to carry over and goes ahead whatever the other device
            // stored.
            if (changedElsewhere && change.fields) {
                // There is no common basis to merge on. Writing anyway would overwrite a deck that
                // another device created under the same identifier, or bring back one that it
                // deleted.
                if (!wasStored || !now.Exists()) {
                    change.refused = refused = true;
                    pendingDecks.erase(waiting);
                } else {
                    change.fields = Rebase(basis->second.fields, *change.fields, now.fields);
                }
            }
        }
        // The copy follows the server in every case, so the commit that comes next names the
        // revision just read.
        if (now.Exists())
            storedDecks.insert_or_assign(deckId, Known(now));
        else
            storedDecks.erase(deckId);
    }
    return refused;
}

// Builds a commit from the records as they are now, so every attempt needs a new one. The result
// also keeps what was sent, for Adopt to use even if the records change before the answer comes.
PlayerStore::Sent PlayerStore::Compose(const WriteBatch& alongside, Own own) {
    if (commitPrefix.empty()) commitPrefix = NewCommitPrefix();
    Sent sent;
    sent.mark = fmt::format("{0}-{1}", commitPrefix, ++commitCount);

    sent.profile = WithRecord(storedProfile.fields, ToDocument(*profile));
    ValueArray marks = FieldOf(storedProfile.fields, CommitsKey).Or(ValueArray());
    marks.emplace_back(sent.mark);
    // Drops the oldest marks: with 17 in the list the first goes and 16 stay.
    if (marks.size() > RememberedCommits) marks.erase(marks.begin(), marks.end() - RememberedCommits);
    sent.profile.insert_or_assign(std::string(CommitsKey), std::move(marks));
    sent.batch.Set(ProfilePath(userId), sent.profile);
    // Makes commits on the same profile revision exclude each other, which SettleDoubts relies on.
    sent.batch.preconditions.push_back({ProfilePath(userId), storedProfile.revision});
    sent.profileRevision = storedProfile.revision;

    // Goes along when this is its own save, when it has not been stored yet, or when it differs
    // from the stored copy. A change therefore travels with whichever sync comes first.
    if (collection && (own == Own::Collection || storedCollection.revision == 0 ||
                       ToDocument(*collection) != Normalised(storedCollection, &ReadCollection))) {
        collection->updatedAt = Time::UtcNow();
        sent.collection = WithRecord(storedCollection.fields, ToDocument(*collection));
        sent.batch.Set(CardCollectionPath(userId), *sent.collection);
        sent.batch.preconditions.push_back({CardCollectionPath(userId), storedCollection.revision});
    }
    if (stats && !statsAreStandIn &&
        (own == Own::Stats || storedStats.revision == 0 ||
         ToDocument(*stats) != Normalised(storedStats, &ReadStats))) {
        sent.stats = WithRecord(storedStats.fields, ToDocument(*stats));
        sent.batch.Set(StatsPath(userId), *sent.stats);
        sent.batch.preconditions.push_back({StatsPath(userId), storedStats.revision});
    }
    for (const auto& [deckId, change] : pendingDecks) {
        const DocumentPath path = DecksPath(userId).Document(deckId);
        const auto stored = storedDecks.find(deckId);
        if (change->fields)
            sent.batch.Set(path, *change->fields);
        else
            sent.batch.Delete(path);
        sent.batch.preconditions.push_back({path, stored == storedDecks.end() ? 0 : stored->second.revision});
        // Keeps the fields as sent next to the change, whose own fields may be rebased later.
        sent.decks.emplace_back(change, change->fields);
    }
    // Added anew on each attempt. The caller's writes share the commit with the records, so they
    // are stored together or not at all, and one failed precondition stops them both.
    for (const auto& write : alongside.writes)
        sent.batch.writes.push_back(write);
    for (const auto& precondition : alongside.preconditions)
        sent.batch.preconditions.push_back(precondition);
    return sent;
}

// Takes the contents of a stored commit as the new basis. The revisions stay open, since the
// commit's answer is not used for them; a listener or the next read supplies them.
void PlayerStore::Adopt(const Sent& sent) {
    storedProfile = {sent.profile, 0, false};
    if (sent.collection) storedCollection = {*sent.collection, 0, false};
    if (sent.stats) storedStats = {*sent.stats, 0, false};
    for (const auto& [change, fields] : sent.decks) {
        if (fields)
            storedDecks.insert_or_assign(change->deckId, StoredCopy{*fields, 0, false});
        else
            storedDecks.erase(change->deckId);
        // Tells the waiting WriteDeckAsync that its change is in the database.
        change->stored = true;
        // Leaves the entry alone if a newer change has replaced it or its fields are no longer
        // those that were sent, since that still has to be stored.
        if (const auto waiting = pendingDecks.find(change->deckId);
            waiting != pendingDecks.end() && waiting->second == change && change->fields == fields)
            pendingDecks.erase(waiting);
    }
    // A listener may have reported the new documents before the commit's answer came. They did not
    // match the old copies then, so they are gone through again.
    for (const auto& [path, document] : heard)
        Heard(document);
}

StoredCopy* PlayerStore::CopyAt(const DocumentPath& path) {
    // Rebuilding the path from the identifier shows whether it is one of this account's decks. A
    // path that fits nothing here gives null, as does a deck without a stored copy.
    if (path == DecksPath(userId).Document(path.id)) {
        const auto deck = storedDecks.find(path.id);
        return deck == storedDecks.end() ? nullptr : &deck->second;
    }
    return path == ProfilePath(userId)          ? &storedProfile
           : path == CardCollectionPath(userId) ? &storedCollection
           : path == StatsPath(userId)          ? &storedStats
                                                : nullptr;
}

// One listener for each deck, so calling this again for the same deck does nothing.
void PlayerStore::WatchDeck(const std::string& deckId) {
    if (!DefaultDatabase() || deckWatches.contains(deckId)) return;
    deckWatches.emplace(
        deckId, DefaultDatabase()->Listen(DecksPath(userId).Document(deckId),
                                          [this, started = generation](const DocumentSnapshot& document) {
                                              if (generation == started) Heard(document);
                                          }));
}

// Fills in an open revision and changes nothing else. Fields from another device are not taken
// over here; the conflict at the next save leads to a read that merges them.
void PlayerStore::Heard(const DocumentSnapshot& document) {
    StoredCopy* copy = CopyAt(document.path);
    if (!copy) return;
    heard.insert_or_assign(document.path.ToString(), document);
    // Equal fields show that the snapshot is the state that was written. The profile's fields
    // include the commit's mark, so there it has to be that very commit.
    if (!copy->revisionKnown && copy->fields == document.fields) {
        copy->revision = document.revision;
        copy->revisionKnown = true;
    }
}

void PlayerStore::WatchStoredRecords() {
    watches.clear();
    heard.clear();
    if (!DefaultDatabase()) return;
    for (const DocumentPath& path : {ProfilePath(userId), CardCollectionPath(userId), StatsPath(userId)})
        watches.push_back(
            DefaultDatabase()->Listen(path, [this, started = generation](const DocumentSnapshot& document) {
                if (generation == started) Heard(document);
            }));
}

// The profile as last known to be stored, without changes that still wait to be saved.
UserProfileData PlayerStore::StoredProfile() const {
    return ReadProfile({{}, storedProfile.fields, storedProfile.revision});
}

// Does nothing for a deck that has no stored copy yet; RememberDeck adds one.
void PlayerStore::RememberStored(const DocumentSnapshot& read) {
    if (StoredCopy* copy = CopyAt(read.path)) *copy = Known(read);
}

void PlayerStore::RememberDeck(const DocumentSnapshot& read) {
    storedDecks.insert_or_assign(read.Id(), Known(read));
    WatchDeck(read.Id());
}

// For a deck that was stored outside pendingDecks. Its revision stays open until the listener
// reports the same fields, which may have happened already, hence the look into heard.
void PlayerStore::RememberDeckWritten(const std::string& deckId, ValueMap fields) {
    storedDecks.insert_or_assign(deckId, StoredCopy{std::move(fields), 0, false});
    WatchDeck(deckId);
    if (const auto document = heard.find(DecksPath(userId).Document(deckId).ToString());
        document != heard.end())
        Heard(document->second);
}

void PlayerStore::RememberWritten(const DocumentPath& path, ValueMap fields) {
    // RememberStored marks the revision as known, and the 0 given here is not the real one, so the
    // lines below take that back.
    RememberStored({path, std::move(fields), 0});
    if (path == ProfilePath(userId)) storedProfile.revisionKnown = false;
    if (path == CardCollectionPath(userId)) storedCollection.revisionKnown = false;
    if (path == StatsPath(userId)) storedStats.revisionKnown = false;
}

void PlayerStore::AnnounceProfile() const {
    // The local pointer keeps the record alive if a handler clears the store.
    if (const auto held = profile) events.OnProfileUpdated(*held);
}

void PlayerStore::AnnounceCollection() const {
    if (const auto held = collection) events.OnCollectionUpdated(*held);
}

// Forgets the account's records but not userId, which the caller sets, nor the commit prefix and
// count, so later marks stay distinct from earlier ones.
void PlayerStore::Clear() {
    ++generation;
    profile.reset();
    collection.reset();
    stats.reset();
    decks.clear();
    isLoaded = isNewUser = statsAreStandIn = false;
    storedProfile = storedCollection = storedStats = {};
    // The next sync does not queue behind those of the old generation, which end by themselves
    // without touching the new records.
    lastSync.reset();
    doubtful.clear();
    watches.clear();
    heard.clear();
    storedDecks.clear();
    pendingDecks.clear();
    deckWatches.clear();
}

} // namespace tessivar
