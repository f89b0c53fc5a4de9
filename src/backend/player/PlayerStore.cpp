#include "backend/player/PlayerStore.h"

#include "backend/account/BackendManager.h"
#include "backend/records/PlayerDocuments.h"
#include "platform/cloud/client/DocumentClient.h"

namespace tessivar {

bool PlayerStore::CanWrite() const {
    return DefaultDatabase() && !userId.empty() && !isResetting;
}

WriteBatch PlayerStore::WritesFor(const UserProfileData& changed) const {
    WriteBatch batch;
    batch.Merge(ProfilePath(userId), ToDocument(changed));
    if (MustSaveTogether()) batch.Set(CardCollectionPath(userId), ToDocument(*collection));
    return batch;
}

Task<bool> PlayerStore::CommitAsync(WriteBatch batch, const char* action) {
    try {
        auto commit = DefaultDatabase()->Commit(std::move(batch));
        co_await commit;
    } catch (const std::exception& error) {
        log.Error("❌ Failed to {0}: {1}", action, error.what());
        co_return false;
    }
    co_return true;
}

Task<bool> PlayerStore::SaveProfileAsync() {
    if (!CanWrite() || !profile) co_return false;
    if (MustSaveTogether()) co_return co_await SaveProfileAndCollectionAsync();

    auto save = CommitAsync(WritesFor(*profile), "save profile");
    const bool saved = co_await save;
    if (!saved) co_return false;
    log.Info("✅ Profile saved");
    AnnounceProfile();
    co_return true;
}

// Written in full, since a merge would keep the entry of a card whose last copy is gone.
Task<bool> PlayerStore::SaveCollectionAsync() {
    if (!CanWrite() || !collection) co_return false;
    if (MustSaveTogether()) co_return co_await SaveProfileAndCollectionAsync();

    collection->updatedAt = Time::UtcNow();
    auto save =
        CommitAsync(WriteBatch().Set(CardCollectionPath(userId), ToDocument(*collection)), "save collection");
    const bool saved = co_await save;
    if (!saved) co_return false;
    log.Info("✅ Collection saved");
    AnnounceCollection();
    co_return true;
}

// While this is under way, saving one record alone could store half of an exchange. So it could after a
// failure, since the write may have arrived all the same.
Task<bool> PlayerStore::SaveProfileAndCollectionAsync() {
    if (!CanWrite() || !profile || !collection) co_return false;

    collection->updatedAt = Time::UtcNow();
    WriteBatch batch;
    batch.Merge(ProfilePath(userId), ToDocument(*profile))
        .Set(CardCollectionPath(userId), ToDocument(*collection));
    const int joinsCovered = ++joinsAsked;
    auto save = CommitAsync(std::move(batch), "save profile and collection");
    const bool saved = co_await save;
    if (!saved) {
        JoinNextSave();
        co_return false;
    }
    joinsDone = std::max(joinsDone, joinsCovered);
    log.Info("✅ Profile and collection saved");
    AnnounceProfile();
    AnnounceCollection();
    co_return true;
}

Task<bool> PlayerStore::SaveStatsAsync() {
    if (!CanWrite() || !stats) co_return false;
    if (statsAreStandIn) {
        log.Warning("Stats not saved: the stored ones could not be loaded");
        co_return false;
    }
    auto save = CommitAsync(WriteBatch().Merge(StatsPath(userId), ToDocument(*stats)), "save stats");
    const bool saved = co_await save;
    if (!saved) co_return false;
    log.Info("✅ Stats saved");
    if (const auto held = stats) events.OnStatsUpdated(*held);
    co_return true;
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
    joinsDone = joinsAsked;
}

} // namespace tessivar
