#pragma once

#include "backend/ServiceLog.h"
#include "backend/rating/EloRatingSystem.h"
#include "platform/cloud/model/DocumentSnapshot.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// Whom the player was paired with, and where they meet.
struct MatchResult {
    bool success = false;
    std::string sessionName;
    std::string opponentId;
    std::string opponentName;
    int opponentRating = 0;
    int opponentIconId = 0;
};

// The searching player, as their entry in the queue shows them.
struct Searcher {
    std::string userId;
    std::string displayName;
    std::string selectedDeckId;
    int rating = 0;
    int profileIconId = 0;
    bool speedMode = false;
};

// One player's dealings with the queue, which holds a document for each searching player. The clients pair
// themselves: one claims another's waiting entry in a transaction, so an entry is claimed at most once.
class MatchQueue : public Owner {
public:
    static constexpr const char* COLLECTION_QUEUE = "matchmaking_queue";
    static constexpr const char* STATUS_WAITING = "waiting";
    static constexpr const char* STATUS_MATCHED = "matched";
    // Never written: an entry whose search ends is deleted.
    static constexpr const char* STATUS_CANCELLED = "cancelled";
    static constexpr double STALE_THRESHOLD_SECONDS = 180;
    static constexpr int SearchLimit = 20;

    explicit MatchQueue(const ServiceLog& log) : log(log) {}

    // The waiting player of the same mode whose rating is in the window and nearest, or an empty text.
    // Deletes the stale entries that it meets. Throws when the queue cannot be read. Of the many on either
    // side of the player's rating, it looks at the `SearchLimit` nearest.
    Task<std::string> FindWaitingOpponentAsync(EloRatingSystem::RatingRange window);
    // Not a success when the opponent has left or somebody else was quicker, or when the player is
    // registered and has been claimed in turn.
    Task<MatchResult> TryMatchWithAsync(std::string opponentId, bool isRegistered = false);
    // Throws when the entry cannot be written.
    Task<> RegisterToQueueAsync();
    // Only logs a failure: an entry left behind goes stale.
    Task<> CleanupMyEntryAsync();

    void StartListening(std::function<void(const MatchResult&)> onClaimed);
    void StopListening() { listener.reset(); }

    Searcher me;

private:
    Task<std::vector<DocumentSnapshot>> NearestWaitingAsync(EloRatingSystem::RatingRange window);
    Task<> RemoveStaleEntryAsync(std::string userId);

    const ServiceLog& log;
    std::shared_ptr<void> listener;
};

} // namespace tessivar
