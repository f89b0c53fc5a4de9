/*
 * Brings an account's four kinds of records from the database into PlayerStore: profile,
 * collection, decks and statistics are requested side by side, and the load ends when they are
 * through. Every load raises the store's generation, and a step that finds another number after
 * waiting gives up, so a late answer cannot land in another account's records. Each step also
 * leaves the store a copy of what the database holds, on which later saves are based. A reset
 * deletes the documents and then runs the same load, which creates them anew.
 */
#include "backend/player/PlayerLoader.h"

#include "backend/account/AuthManager.h"
#include "backend/account/BackendManager.h"
#include "backend/records/PlayerDocuments.h"
#include "backend/records/RecordChecks.h"
#include "platform/cloud/client/DocumentClient.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

// What new players were given before ratings started from zero.
constexpr int FormerStartingRating = 1000;

// Falls back on the name that a fresh profile record has when there is no AuthManager.
std::string AccountName() {
    const auto* auth = AuthManager::Find();
    return auth ? auth->DisplayName() : UserProfileData().displayName;
}

// Waits until the task is over, whether it succeeded or failed, for a caller that needs the order
// and not the result.
Routine UntilEnded(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception&) {
        // The load reports it.
    }
}

} // namespace

// A request that fails throws its own error before the generation is compared, so callers that
// catch errors have to compare it themselves.
template <class T>
Task<T> PlayerLoader::UnlessOvertaken(Task<T> request) {
    const int started = store.generation;
    co_await request;
    if (store.generation != started) throw TaskCancelled();
    co_return request.Result();
}

Task<bool> PlayerLoader::LoadUserDataAsync(std::string userId) {
    // A count and not a flag, because a second load can start while an overtaken one is still
    // finishing.
    ++loadsUnderWay;
    const bool loaded = co_await LoadRecordsAsync(std::move(userId));
    --loadsUnderWay;
    co_return loaded;
}

Task<bool> PlayerLoader::LoadRecordsAsync(std::string userId) {
    if (!DefaultDatabase()) {
        store.log.Error("The database is not initialized");
        co_return false;
    }
    // A save during the load would otherwise write one account's records into another's documents.
    if (userId != store.userId) store.Clear();
    // Raised even when the same account is loaded again, so that the earlier load stops writing to
    // the store.
    const int started = ++store.generation;
    // Has to be set before the steps below, which build their document paths from it.
    store.userId = userId;
    store.isNewUser = store.isLoaded = false;
    store.log.Info("Loading data for: {0}", userId);

    const auto profile = LoadProfileAsync();
    const auto collection = LoadCollectionAsync();
    const auto decks = LoadDecksAsync();
    // Gets the profile's task because statistics that do not exist yet are derived from the
    // profile.
    const auto stats = LoadStatsAsync(profile);
    try {
        co_await WhenAll(profile, collection, decks, stats);
    } catch (const OddRecord& error) {
        // What was read alongside is dropped too, so that no save can start from it.
        if (store.generation == started) {
            store.log.Error("❌ Failed to load data: {0}", error.what());
            store.Clear();
        }
        co_return false;
    } catch (const std::exception& error) {
        // An overtaken load keeps quiet: its failure says nothing about the records that the store
        // holds now.
        if (store.generation == started) store.log.Error("❌ Failed to load data: {0}", error.what());
        co_return false;
    }
    // LoadStatsAsync returns normally when it is overtaken, so reaching this line does not prove
    // that the load is still the current one.
    if (store.generation != started) co_return false;

    if (store.isNewUser) store.log.Info("New user, awaiting onboarding in the lobby");
    store.isLoaded = true;
    // Starts once the steps have left their stored copies, since a snapshot that is heard is
    // compared with them. The listeners supply the revisions that RememberWritten leaves open.
    store.WatchStoredRecords();
    store.log.Info("✅ Data loaded: Profile={0}, Cards={1}, Decks={2}", store.profile != nullptr,
                   store.collection->TotalCardCount(), store.decks.size());
    store.events.OnDataLoaded();
    co_return true;
}

Task<> PlayerLoader::LoadProfileAsync() {
    auto& database = *DefaultDatabase();
    const DocumentPath path = ProfilePath(store.userId);
    const DocumentSnapshot document = co_await UnlessOvertaken(database.Get(path));

    if (document.Exists()) {
        // The check runs before the assignment, so a record that it throws on does not reach
        // store.profile.
        auto& profile =
            *(store.profile = std::make_shared<UserProfileData>(Checked(ReadProfile(document), "profile")));
        store.RememberStored(document);
        // Both conditions are needed: a player who has played and stands at exactly 1000 has
        // earned that rating and keeps it.
        if (profile.totalGames == 0 && profile.rating == FormerStartingRating) {
            profile.rating = EloRatingSystem::DefaultRating;
            store.log.Info("Rating migrated from 1000 to 0, since no games were played");
        }
        profile.lastLoginAt = Time::UtcNow();
        // Written on what was read, so that a device that wrote meanwhile loses nothing; if one did, the
        // login time simply goes with the next save.
        const ValueMap written = WithRecord(document.fields, ToDocument(profile));
        auto writing =
            UnlessOvertaken(database.Commit(WriteBatch().Set(path, written).IfUnchanged(document)));
        try {
            co_await writing;
            store.RememberWritten(path, written);
        } catch (const CloudError& error) {
            // After a conflict the stored copy stays at the revision that was read, so the next
            // save conflicts too, reads the profile back and merges.
            if (error.Code() != CloudErrorCode::Conflict) throw;
        }
    } else {
        store.profile = std::make_shared<UserProfileData>(UserProfileData::CreateNew(AccountName()));
        const ValueMap written = ToDocument(*store.profile);
        // Goes through only while there is still no profile. If another device has just created
        // one, the conflict is not caught here and the load fails instead of overwriting it.
        co_await UnlessOvertaken(database.Commit(WriteBatch().Set(path, written).IfUnchanged(document)));
        store.RememberWritten(path, written);
        store.isNewUser = true;
        store.log.Info("Created new profile (new user detected)");
    }
    store.AnnounceProfile();
}

Task<> PlayerLoader::LoadCollectionAsync() {
    auto& database = *DefaultDatabase();
    const DocumentPath path = CardCollectionPath(store.userId);
    const DocumentSnapshot document = co_await UnlessOvertaken(database.Get(path));

    // Used for an absent document too, which reads as an empty collection and is then stored
    // below.
    store.collection = std::make_shared<UserCollectionData>(Checked(ReadCollection(document), "collection"));
    store.RememberStored(document);
    if (!document.Exists()) {
        store.collection->updatedAt = Time::UtcNow();
        const ValueMap written = ToDocument(*store.collection);
        co_await UnlessOvertaken(database.Commit(WriteBatch().Set(path, written).IfUnchanged(document)));
        store.RememberWritten(path, written);
        store.log.Info("Created empty collection for new user");
    }
    store.AnnounceCollection();
}

Task<> PlayerLoader::LoadDecksAsync() {
    store.decks.clear();
    const auto documents = co_await UnlessOvertaken(DefaultDatabase()->List(DecksPath(store.userId)));
    for (const auto& document : documents) {
        store.decks.push_back(Checked(ReadDeck(document), "deck"));
        store.RememberDeck(document);
    }
    // Decks with the same creation time keep the order in which the database listed them.
    std::ranges::stable_sort(store.decks, {}, &DeckData::createdAt);
    store.events.OnDecksUpdated(store.decks);
}

Task<> PlayerLoader::LoadStatsAsync(Task<> profileStep) {
    auto& database = *DefaultDatabase();
    const DocumentPath path = StatsPath(store.userId);
    const int started = store.generation;
    try {
        const DocumentSnapshot document = co_await UnlessOvertaken(database.Get(path));
        // Waits for the profile just in this case; statistics that exist do not depend on it.
        if (!document.Exists()) co_await UntilEnded(profileStep);
        if (store.generation != started) co_return;

        const auto stats = std::make_shared<UserStatsData>(
            document.Exists() ? Checked(ReadStats(document), "statistics") : StatsFromProfile());
        store.stats = stats;
        // Lets the statistics be saved again, in case an earlier load had to do without the stored
        // ones.
        store.statsAreStandIn = false;
        store.RememberStored(document);
        if (!document.Exists()) {
            const ValueMap written = ToDocument(*stats);
            co_await UnlessOvertaken(database.Commit(WriteBatch().Set(path, written).IfUnchanged(document)));
            store.RememberWritten(path, written);
            store.log.Info("Created new stats document");
        }
        store.log.Info("Stats loaded: pvp={0}W/{1}L, streak={2}, seasonHigh={3}", stats->pvpWins,
                       stats->pvpLosses, stats->currentStreak, stats->seasonHighestRating);
    } catch (const std::exception& error) {
        // Without this an overtaken load would put empty statistics over those of the load that
        // replaced it.
        if (store.generation != started) co_return;
        store.log.Error("Failed to load stats: {0}", error.what());
        store.stats = std::make_shared<UserStatsData>(UserStatsData::CreateNew());
        // Keeps SaveStatsAsync and Compose from writing these zeroes over statistics that may well
        // exist on the server.
        store.statsAreStandIn = true;
    }
}

// Accounts older than the statistics document have their results in the profile.
UserStatsData PlayerLoader::StatsFromProfile() const {
    // The profile does not tell PvP from PvE, so its results count as PvP: 12 wins and 8 losses
    // become pvpWins 12 and pvpLosses 8. A profile without games gives fresh statistics.
    UserStatsData stats = UserStatsData::CreateNew();
    if (const auto& profile = store.profile; profile && profile->totalGames > 0) {
        stats.pvpWins = profile->wins;
        stats.pvpLosses = profile->losses;
        stats.seasonHighestRating = profile->rating;
        store.log.Info("Stats migrated from profile: {0}W/{1}L", profile->wins, profile->losses);
    }
    return stats;
}

Task<bool> PlayerLoader::ResetAllDataAsync() {
    if (!store.CanWrite()) {
        store.log.Error("Cannot reset: not initialized");
        co_return false;
    }
    store.log.Info("★ Resetting all user data...");
    const std::string userId = store.userId;
    // Makes loads and saves that are under way give up when they next compare generations.
    // DeleteDocumentsAsync starts after this and so works under the new number.
    ++store.generation;
    // A save in between would bring back a document that has just been deleted.
    store.isResetting = true;
    try {
        co_await DeleteDocumentsAsync(userId);
    } catch (const std::exception& error) {
        // Some documents may be gone by now; the records in memory are left as they were.
        store.isResetting = false;
        store.log.Error("❌ Reset failed: {0}", error.what());
        co_return false;
    }
    store.isResetting = false;
    // Needed here because the load clears the store only when the account changes, and this one is
    // the same.
    store.Clear();
    store.log.Info("★ Reset complete. Reloading as new user...");
    co_return co_await LoadUserDataAsync(userId);
}

Task<> PlayerLoader::DeleteDocumentsAsync(std::string userId) {
    auto& database = *DefaultDatabase();
    // Lists the decks from the database and not from the store, so that decks made on another
    // device go too.
    const auto decks = co_await UnlessOvertaken(database.List(DecksPath(userId)));
    for (const auto& deck : decks)
        co_await UnlessOvertaken(database.Delete(deck.path));
    store.log.Info("Deleted {0} decks", decks.size());
    co_await UnlessOvertaken(database.Delete(CardCollectionPath(userId)));
    store.log.Info("Deleted collection");
    co_await UnlessOvertaken(database.Delete(StatsPath(userId)));
    store.log.Info("Deleted stats");
    // The profile goes last: a wipe that stops halfway leaves it in place, so the next load does
    // not take the account for a new player.
    co_await UnlessOvertaken(database.Delete(ProfilePath(userId)));
    store.log.Info("Deleted profile");
}

} // namespace tessivar
