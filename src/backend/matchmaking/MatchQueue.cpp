/*
 * Pairs searching players through one document per player, named by their user id. A search reads
 * waiting entries on both sides of the player's rating and picks the nearest, then a transaction
 * marks both players' documents as matched under one session name. The claimer learns of the match
 * from that transaction's result, the claimed player from a listener on their own document. `me`
 * has to be filled first, because the queries and the player's own document path are built from
 * it.
 */
#include "backend/matchmaking/MatchQueue.h"

#include "backend/account/BackendManager.h"
#include "backend/records/FieldMapping.h"
#include "platform/cloud/client/DocumentClient.h"
#include "platform/cloud/store/Secrets.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// Names the document keys for writing a searcher. `SearcherOf` and the queries in
// `NearestWaitingAsync` use the same names as plain texts, so a key renamed here must be renamed
// there too.
template <>
struct RecordKeys<Searcher> {
    static void Visit(auto& searcher, auto field) {
        field("userId", searcher.userId);
        field("displayName", searcher.displayName);
        field("selectedDeckId", searcher.selectedDeckId);
        field("rating", searcher.rating);
        field("profileIconId", searcher.profileIconId);
        field("speedMode", searcher.speedMode);
    }
};

namespace {

CollectionPath QueuePath() {
    return Collection(MatchQueue::COLLECTION_QUEUE);
}

// A status that is not a text reads as empty, which equals neither status constant, so such an
// entry is neither claimed nor taken for a match.
std::string TextOf(const Value& value) {
    return value.Or<std::string>("");
}

// A value that does not convert counts as 0 instead of throwing.
int NumberOf(const Value& value) {
    return ToInt32(value).value_or(0);
}

// Read leniently, so that one player's malformed entry cannot stop everybody's search.
Searcher SearcherOf(const DocumentSnapshot& entry) {
    // The id is the document's own name and not its `userId` field, so a later claim or delete
    // reaches exactly the entry that was read. The deck id is left out because pairing does not
    // need it.
    return {.userId = entry.Id(),
            .displayName = TextOf(entry["displayName"]),
            .rating = NumberOf(entry["rating"]),
            .profileIconId = NumberOf(entry["profileIconId"]),
            .speedMode = entry["speedMode"].Or(false)};
}

// An entry without a readable time counts as 0 seconds old, so it is never taken for stale. The
// age compares this device's clock with a time that the server stamped.
double AgeInSeconds(const DocumentSnapshot& entry) {
    const auto* created = entry["createdAt"].As<Timestamp>();
    return created ? std::chrono::duration<double>(Time::UtcNow() - *created).count() : 0;
}

// The name is all it takes to sit down at the match, so it is 128 random bits.
std::string GenerateSessionName() {
    constexpr std::size_t NameBytes = 16;
    return "game_" + RandomHex(NameBytes);
}

// The part of an entry that says whom its owner will meet.
ValueMap Pairing(const char* status, const Searcher& opponent, const std::string& sessionName) {
    // Serves both sides of a match with the roles swapped, and a waiting entry too: there the
    // opponent is a blank searcher, which gives an empty id and a rating of 0.
    return {{"status", status},
            {"matchedWith", opponent.userId},
            {"opponentRating", opponent.rating},
            {"sessionName", sessionName},
            {"updatedAt", ServerTimestamp{}}};
}

ValueMap WholeEntry(const Searcher& owner, ValueMap pairing) {
    // The two maps share no key, so neither side's values can displace the other's.
    pairing.merge(WriteFields(owner));
    // Every whole write restarts the entry's age, so the 180 seconds to staleness count from the
    // latest one.
    pairing["createdAt"] = ServerTimestamp{};
    return pairing;
}

// The claim overwrites the claimer's own entry, so one that waits in the queue must still be unclaimed.
WriteBatch Claim(const Searcher& me, const std::optional<DocumentSnapshot>& myEntry,
                 const std::string& sessionName, const DocumentSnapshot& entry) {
    // Runs inside the transaction. Each throw abandons the claim, and `TryMatchWithAsync` turns it
    // into a result without success.
    if (myEntry && TextOf((*myEntry)["status"]) != MatchQueue::STATUS_WAITING)
        throw std::runtime_error("Already claimed");
    // The search saw the opponent's entry some time ago. These checks repeat its findings on the
    // entry as the transaction reads it, since the opponent may have left, been claimed or
    // registered again in the other mode.
    if (!entry.Exists()) throw std::runtime_error("Opponent left queue");
    if (const auto status = TextOf(entry["status"]); status != MatchQueue::STATUS_WAITING)
        throw std::runtime_error("Opponent status: " + status);
    const Searcher opponent = SearcherOf(entry);
    if (opponent.speedMode != me.speedMode) throw std::runtime_error("Opponent changed mode");

    // The opponent's entry names the claimer as the one they meet. Name and icon go along so that
    // `MatchOfClaimed` can build the whole result from this one document.
    ValueMap claimed = Pairing(MatchQueue::STATUS_MATCHED, me, sessionName);
    claimed["opponentProfileIconId"] = me.profileIconId;
    claimed["opponentName"] = me.displayName;
    WriteBatch batch;
    // Ties the commit to the player's own entry as it was read. If somebody claims this player in
    // between, the commit fails, and the player does not end up in two matches.
    if (myEntry) batch.IfUnchanged(*myEntry);
    return batch
        .Set(QueuePath().Document(me.userId),
             WholeEntry(me, Pairing(MatchQueue::STATUS_MATCHED, opponent, sessionName)))
        .Update(entry.path, std::move(claimed));
}

MatchResult MatchWith(const Searcher& opponent, std::string sessionName) {
    return {.success = true,
            .sessionName = std::move(sessionName),
            .opponentId = opponent.userId,
            .opponentName = opponent.displayName.empty() ? opponent.userId : opponent.displayName,
            .opponentRating = opponent.rating,
            .opponentIconId = opponent.profileIconId};
}

// Reads back what `Claim` wrote into the opponent's entry, so here the "opponent" fields describe
// the claimer.
MatchResult MatchOfClaimed(const DocumentSnapshot& entry) {
    return MatchWith({.userId = TextOf(entry["matchedWith"]),
                      .displayName = TextOf(entry["opponentName"]),
                      .rating = NumberOf(entry["opponentRating"]),
                      .profileIconId = NumberOf(entry["opponentProfileIconId"])},
                     TextOf(entry["sessionName"]));
}

} // namespace

// The waiting entries of the player's mode within the window, the nearest in rating first: those at or above
// the player's rating, and those below. Entries that fit nobody cannot crowd out one that fits.
Task<std::vector<DocumentSnapshot>> MatchQueue::NearestWaitingAsync(EloRatingSystem::RatingRange window) {
    const auto waiting = [this] {
        return Query(QueuePath()).WhereEqual("status", STATUS_WAITING).WhereEqual("speedMode", me.speedMode);
    };
    // The ratings are whole numbers, so stepping the bounds by one makes the strict comparisons
    // inclusive. For a rating of 1200 and a window of 900 to 1500, this query covers 1200 to 1500
    // and the next one 900 to 1199, so no entry comes twice.
    auto above = DefaultDatabase()->Find(waiting()
                                             .WhereGreater("rating", me.rating - 1)
                                             .WhereLess("rating", window.highest + 1)
                                             .OrderBy("rating")
                                             .Limit(SearchLimit));
    auto below = DefaultDatabase()->Find(waiting()
                                             .WhereGreater("rating", window.lowest - 1)
                                             .WhereLess("rating", me.rating)
                                             .OrderByDescending("rating")
                                             .Limit(SearchLimit));
    auto entries = co_await above;
    auto lower = co_await below;
    // At most 40 entries, those at or above the player's rating first.
    entries.insert(entries.end(), std::make_move_iterator(lower.begin()),
                   std::make_move_iterator(lower.end()));
    co_return entries;
}

Task<std::string> MatchQueue::FindWaitingOpponentAsync(EloRatingSystem::RatingRange window) {
    auto search = NearestWaitingAsync(window);
    const auto entries = co_await search;

    std::string best;
    int bestDistance = 0;
    for (const auto& entry : entries) {
        const Searcher other = SearcherOf(entry);
        // A registered player's own entry waits in the same window and would be the nearest of
        // all.
        if (other.userId == me.userId) continue;
        if (const double age = AgeInSeconds(entry); age > STALE_THRESHOLD_SECONDS) {
            log.Info("Removing stale entry: {0} ({1:F0}s)", other.userId, age);
            // Not awaited: the search goes on whether or not the deletion succeeds.
            RemoveStaleEntryAsync(other.userId);
        } else if (!window.Contains(other.rating)) {
            log.Info("Skip {0}: rating {1} outside [{2}~{3}]", other.userId, other.rating, window.lowest,
                     window.highest);
        } else if (other.speedMode == me.speedMode) {
            const int distance = std::abs(other.rating - me.rating);
            // Only a strictly nearer entry replaces the best, so the first of two equals stays.
            // For a player at 1200, 1250 wins over 1150 because the upper half is listed first.
            if (!best.empty() && distance >= bestDistance) continue;
            best = other.userId;
            bestDistance = distance;
        }
    }
    log.Info(best.empty() ? "No opponent in rating range" : "Best match: {0} (ratingDiff={1})", best,
             bestDistance);
    co_return best;
}

// Takes the id by value, since the caller does not wait and its own copy is gone with the next
// pass of the loop.
Task<> MatchQueue::RemoveStaleEntryAsync(std::string userId) {
    try {
        co_await DefaultDatabase()->Delete(QueuePath().Document(userId));
    } catch (const CloudError&) {
        // The server goes by its own clock, and the next searcher will try again.
    }
}

Task<MatchResult> MatchQueue::TryMatchWithAsync(std::string opponentId, bool isRegistered) {
    // Drawn once before the transaction, so both documents and the returned result carry the same
    // name.
    const std::string sessionName = GenerateSessionName();
    try {
        std::optional<DocumentSnapshot> myEntry;
        // Read before the transaction, which itself reads only the opponent's entry. An
        // unregistered player has no entry to guard, so `Claim` then writes theirs without a
        // condition.
        if (isRegistered) myEntry = co_await DefaultDatabase()->Get(QueuePath().Document(me.userId));
        auto transaction = DefaultDatabase()->RunTransaction(
            QueuePath().Document(opponentId), std::bind_front(Claim, me, myEntry, sessionName));
        const DocumentSnapshot claimed = co_await transaction;
        co_return MatchWith(SearcherOf(claimed), sessionName);
    } catch (const std::exception& error) {
        log.Info("Match transaction failed: {0}", error.what());
        co_return {};
    }
}

// Hands on the database's own task, so a failed write throws where the caller awaits it.
Task<> MatchQueue::RegisterToQueueAsync() {
    ValueMap entry = WholeEntry(me, Pairing(STATUS_WAITING, {}, ""));
    entry["opponentProfileIconId"] = 0;
    return DefaultDatabase()->Set(QueuePath().Document(me.userId), std::move(entry));
}

Task<> MatchQueue::CleanupMyEntryAsync() {
    auto* database = DefaultDatabase();
    // Callers may clean up at any time, even before a first search has filled `me`, so there may
    // be nothing to delete.
    if (!database || me.userId.empty()) co_return;
    try {
        co_await database->Delete(QueuePath().Document(me.userId));
    } catch (const std::exception& error) {
        log.Warning("Cleanup error: {0}", error.what());
    }
}

void MatchQueue::StartListening(std::function<void(const MatchResult&)> onClaimed) {
    listener = DefaultDatabase()->Listen(QueuePath().Document(me.userId),
                                         [onClaimed](const DocumentSnapshot& entry) {
                                             // Snapshots of an entry that still waits arrive here
                                             // too and are passed over.
                                             if (TextOf(entry["status"]) == MatchQueue::STATUS_MATCHED)
                                                 onClaimed(MatchOfClaimed(entry));
                                         });
    log.Info("Listening for match...");
}

} // namespace tessivar
