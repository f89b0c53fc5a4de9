#include "backend/player/PlayerStore.h"

#include "backend/account/BackendManager.h"
#include "backend/player/Rebase.h"
#include "backend/records/PlayerDocuments.h"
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
constexpr std::string_view CommitsKey = "recentCommits";
constexpr double LongestReadPause = 8;

// The record's fields as this build writes them, from a stored document.
template <class Record>
ValueMap Normalised(const StoredCopy& stored, Record (*read)(const DocumentSnapshot&)) {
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
    const ValueMap basis = Normalised(before, read);
    const ValueMap theirs = Normalised(now, read);
    if (basis == theirs) return false;
    record = read({{}, Rebase(basis, ToDocument(record), theirs), now.revision});
    return true;
}

StoredCopy Known(const DocumentSnapshot& read) {
    return {read.fields, read.revision, true};
}

std::string NewCommitPrefix() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

} // namespace

ValueMap WithRecord(ValueMap stored, const ValueMap& record) {
    for (const auto& [key, value] : record)
        stored.insert_or_assign(key, value);
    return stored;
}

bool PlayerStore::CanWrite() const {
    return DefaultDatabase() && !userId.empty() && !isResetting;
}

Task<bool> PlayerStore::CommitAsync(WriteBatch batch, const char* action) {
    auto sync = SyncAsync(std::move(batch), action);
    co_return co_await sync == SaveOutcome::Stored;
}

Task<bool> PlayerStore::SaveProfileAsync() {
    auto sync = SyncAsync({}, "save profile");
    co_return co_await sync == SaveOutcome::Stored;
}

Task<bool> PlayerStore::SaveCollectionAsync() {
    auto sync = SyncAsync({}, "save collection");
    co_return co_await sync == SaveOutcome::Stored;
}

Task<bool> PlayerStore::SaveStatsAsync() {
    if (!CanWrite() || !stats) co_return false;
    if (statsAreStandIn) {
        log.Warning("Stats not saved: the stored ones could not be loaded");
        co_return false;
    }
    auto sync = SyncAsync({}, "save stats");
    co_return co_await sync == SaveOutcome::Stored;
}

Task<SaveOutcome> PlayerStore::SyncAsync(WriteBatch alongside, std::string action,
                                         std::function<bool(const UserProfileData&)> stillApplies) {
    auto sync = RunSyncAsync(lastSync, std::move(alongside), std::move(action), std::move(stillApplies));
    lastSync = sync;
    return sync;
}

struct PlayerStore::Reads {
    DocumentSnapshot profile, collection, stats;
    bool hasStats = false;
};

// A commit whose answer is lost may or may not have been stored. Until the records have been read back, no
// other save starts and the caller hears nothing, so that nobody reports a guess or builds on one. Each
// commit is made on the revisions that it was based on, and carries a mark that the profile keeps, so the
// read tells which of them arrived; one that did not can no longer arrive once another has.
Task<SaveOutcome> PlayerStore::RunSyncAsync(std::optional<Task<SaveOutcome>> previous, WriteBatch alongside,
                                            std::string action,
                                            std::function<bool(const UserProfileData&)> stillApplies) {
    if (previous) {
        try {
            co_await *previous;
        } catch (const std::exception&) {
            // It has reported for itself.
        }
    }
    if (!CanWrite() || !profile) co_return SaveOutcome::NotStored;
    const int started = generation;
    std::vector<std::string> marksSent;

    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        const bool revisionsKnown = storedProfile.revisionKnown &&
                                    (!collection || storedCollection.revisionKnown) &&
                                    (!stats || statsAreStandIn || storedStats.revisionKnown);
        if (attempt > 1 || !revisionsKnown || !doubtful.empty()) {
            const bool wasInDoubt = !doubtful.empty();
            auto reading = ReadAsync(started, wasInDoubt);
            const auto reads = co_await reading;
            if (generation != started) co_return SaveOutcome::NotStored;
            if (!reads) {
                log.Error("❌ Failed to {0}: the stored records could not be read", action);
                co_return SaveOutcome::NotStored;
            }
            const auto arrived = SettleDoubts(reads->profile);
            if (arrived && std::ranges::find(marksSent, *arrived) != marksSent.end()) {
                CatchUp(*reads);
                log.Info("✅ Stored after all: {0}", action);
                AnnounceProfile();
                AnnounceCollection();
                co_return SaveOutcome::Stored;
            }
            const bool profileChanged = CatchUp(*reads);
            if (profileChanged) {
                AnnounceProfile();
                AnnounceCollection();
            }
            if (stillApplies && profileChanged && !stillApplies(ReadProfile(reads->profile))) {
                log.Warning("Not stored: {0} no longer applies to the stored records", action);
                co_return SaveOutcome::Refused;
            }
        }
        if (!HoldsNothingNegative(ToDocument(*profile)) ||
            (collection && !HoldsNothingNegative(ToDocument(*collection)))) {
            log.Warning("Not stored: {0} would take more than is stored", action);
            co_return SaveOutcome::Refused;
        }

        Sent sent = Compose(alongside);
        marksSent.push_back(sent.mark);
        try {
            co_await DefaultDatabase()->Commit(sent.batch);
        } catch (const CloudError& error) {
            if (generation != started) co_return SaveOutcome::NotStored;
            if (error.Code() == CloudErrorCode::Conflict) continue;
            if (error.Code() == CloudErrorCode::NetworkFailed) {
                // Not an attempt that counts: it is not over until the server has said.
                log.Warning("No answer to {0}; reading the records back", action);
                doubtful.push_back(std::move(sent));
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
        if (generation != started) co_return SaveOutcome::NotStored;
        // Each of them was made on a revision that this commit has just replaced, so none can arrive now.
        doubtful.clear();
        Adopt(sent);
        log.Info("✅ Stored: {0}", action);
        AnnounceProfile();
        if (sent.collection) AnnounceCollection();
        if (sent.stats)
            if (const auto held = stats) events.OnStatsUpdated(*held);
        co_return SaveOutcome::Stored;
    }
    log.Error("❌ Failed to {0}: the stored records kept changing", action);
    co_return SaveOutcome::NotStored;
}

Task<std::optional<PlayerStore::Reads>> PlayerStore::ReadAsync(int started, bool untilAnswered) {
    for (double pause = 0.5;; pause = std::min(2 * pause, LongestReadPause)) {
        if (generation != started || !DefaultDatabase()) co_return std::nullopt;
        auto& database = *DefaultDatabase();
        const bool readsStats = stats && !statsAreStandIn;
        auto profileRead = database.Get(ProfilePath(userId));
        auto collectionRead = database.Get(CardCollectionPath(userId));
        auto statsRead = readsStats ? database.Get(StatsPath(userId)) : CompletedTask<DocumentSnapshot>();
        try {
            co_await WhenAll(profileRead, collectionRead, statsRead);
            if (generation != started) co_return std::nullopt;
            co_return Reads{profileRead.Result(), collectionRead.Result(), statsRead.Result(), readsStats};
        } catch (const std::exception& error) {
            if (!untilAnswered) co_return std::nullopt;
            log.Warning("The stored records could not be read yet: {0}", error.what());
        }
        co_await RealSeconds(pause);
    }
}

// A commit whose answer was lost either shows its mark in the profile, or can no longer arrive once the
// profile has another revision than the one it was made on.
std::optional<std::string> PlayerStore::SettleDoubts(const DocumentSnapshot& readProfile) {
    const auto* marks = readProfile[CommitsKey].As<ValueArray>();
    const auto arrived = std::ranges::find_if(doubtful, [&](const Sent& sent) {
        return marks && std::ranges::find(*marks, Value(sent.mark)) != marks->end();
    });
    std::optional<std::string> found;
    if (arrived != doubtful.end()) {
        found = arrived->mark;
        Adopt(*arrived);
    }
    std::erase_if(doubtful,
                  [&](const Sent& sent) { return found || sent.profileRevision != readProfile.revision; });
    return found;
}

bool PlayerStore::CatchUp(const Reads& reads) {
    bool profileChanged = false;
    if (profile)
        profileChanged = tessivar::CatchUp(*profile, storedProfile, Known(reads.profile), &ReadProfile);
    storedProfile = Known(reads.profile);
    if (collection)
        tessivar::CatchUp(*collection, storedCollection, Known(reads.collection), &ReadCollection);
    storedCollection = Known(reads.collection);
    if (reads.hasStats) {
        if (stats) tessivar::CatchUp(*stats, storedStats, Known(reads.stats), &ReadStats);
        storedStats = Known(reads.stats);
    }
    return profileChanged;
}

PlayerStore::Sent PlayerStore::Compose(const WriteBatch& alongside) {
    if (commitPrefix.empty()) commitPrefix = NewCommitPrefix();
    Sent sent;
    sent.mark = fmt::format("{0}-{1}", commitPrefix, ++commitCount);

    sent.profile = WithRecord(storedProfile.fields, ToDocument(*profile));
    ValueArray marks = FieldOf(storedProfile.fields, CommitsKey).Or(ValueArray());
    marks.emplace_back(sent.mark);
    if (marks.size() > RememberedCommits) marks.erase(marks.begin(), marks.end() - RememberedCommits);
    sent.profile.insert_or_assign(std::string(CommitsKey), std::move(marks));
    sent.batch.Set(ProfilePath(userId), sent.profile);
    sent.batch.preconditions.push_back({ProfilePath(userId), storedProfile.revision});
    sent.profileRevision = storedProfile.revision;

    if (collection && (storedCollection.revision == 0 ||
                       ToDocument(*collection) != Normalised(storedCollection, &ReadCollection))) {
        collection->updatedAt = Time::UtcNow();
        sent.collection = WithRecord(storedCollection.fields, ToDocument(*collection));
        sent.batch.Set(CardCollectionPath(userId), *sent.collection);
        sent.batch.preconditions.push_back({CardCollectionPath(userId), storedCollection.revision});
    }
    if (stats && !statsAreStandIn &&
        (storedStats.revision == 0 || ToDocument(*stats) != Normalised(storedStats, &ReadStats))) {
        sent.stats = WithRecord(storedStats.fields, ToDocument(*stats));
        sent.batch.Set(StatsPath(userId), *sent.stats);
        sent.batch.preconditions.push_back({StatsPath(userId), storedStats.revision});
    }
    for (const auto& write : alongside.writes)
        sent.batch.writes.push_back(write);
    for (const auto& precondition : alongside.preconditions)
        sent.batch.preconditions.push_back(precondition);
    return sent;
}

void PlayerStore::Adopt(const Sent& sent) {
    storedProfile = {sent.profile, 0, false};
    if (sent.collection) storedCollection = {*sent.collection, 0, false};
    if (sent.stats) storedStats = {*sent.stats, 0, false};
    for (const auto& [path, document] : heard)
        Heard(document);
}

StoredCopy* PlayerStore::CopyAt(const DocumentPath& path) {
    return path == ProfilePath(userId)          ? &storedProfile
           : path == CardCollectionPath(userId) ? &storedCollection
           : path == StatsPath(userId)          ? &storedStats
                                                : nullptr;
}

void PlayerStore::Heard(const DocumentSnapshot& document) {
    StoredCopy* copy = CopyAt(document.path);
    if (!copy) return;
    heard.insert_or_assign(document.path.ToString(), document);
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

UserProfileData PlayerStore::StoredProfile() const {
    return ReadProfile({{}, storedProfile.fields, storedProfile.revision});
}

void PlayerStore::RememberStored(const DocumentSnapshot& read) {
    if (StoredCopy* copy = CopyAt(read.path)) *copy = Known(read);
}

void PlayerStore::RememberWritten(const DocumentPath& path, ValueMap fields) {
    RememberStored({path, std::move(fields), 0});
    if (path == ProfilePath(userId)) storedProfile.revisionKnown = false;
    if (path == CardCollectionPath(userId)) storedCollection.revisionKnown = false;
    if (path == StatsPath(userId)) storedStats.revisionKnown = false;
}

void PlayerStore::AnnounceProfile() const {
    if (const auto held = profile) events.OnProfileUpdated(*held);
}

void PlayerStore::AnnounceCollection() const {
    if (const auto held = collection) events.OnCollectionUpdated(*held);
}

void PlayerStore::Clear() {
    ++generation;
    profile.reset();
    collection.reset();
    stats.reset();
    decks.clear();
    isLoaded = isNewUser = statsAreStandIn = false;
    storedProfile = storedCollection = storedStats = {};
    lastSync.reset();
    doubtful.clear();
    watches.clear();
    heard.clear();
}

} // namespace tessivar
