#pragma once

#include "backend/matchmaking/MatchQueue.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

namespace tessivar {

enum class MatchmakingState { Idle, Registering, Waiting, Matching, Matched, Connecting, Failed, Cancelled };

// Finds an opponent for a PvP match. A search claims a waiting player, or else waits in the queue until it
// is claimed, times out or is cancelled, looking again for one to claim each time its window widens. Both
// players then join the session named in their entries.
class MatchmakingManager : public Component, public Singleton<MatchmakingManager> {
public:
    // The two errors that are codes for the lobby. Any other is a text for the player.
    static constexpr const char* TimeoutError = "TIMEOUT";
    static constexpr const char* TimeoutSuggestingAiError = "TIMEOUT_AI";
    static constexpr const char* COLLECTION_QUEUE = MatchQueue::COLLECTION_QUEUE;
    static constexpr const char* STATUS_WAITING = MatchQueue::STATUS_WAITING;
    static constexpr const char* STATUS_MATCHED = MatchQueue::STATUS_MATCHED;
    static constexpr const char* STATUS_CANCELLED = MatchQueue::STATUS_CANCELLED;
    static constexpr double STALE_THRESHOLD_SECONDS = MatchQueue::STALE_THRESHOLD_SECONDS;

    // True when the player is matched or waits in the queue. Without a deck id the selected deck counts.
    Task<bool> StartMatchmakingAsync(std::string deckId = {});
    // Ends a search. One whose claim is under way ends only if that claim fails.
    Task<> CancelMatchmakingAsync();
    // After `OnMatchFound`: fills the match context and joins the session.
    Task<bool> ConnectToMatchedSessionAsync();
    // Forgets the search and its result. Runs by itself whenever the lobby is loaded, so that `Result()`
    // describes only the match being played.
    void ResetState();

    MatchmakingState State() const { return state; }
    const MatchResult& Result() const { return result; }
    // In real seconds.
    double WaitStartTime() const { return waitStartTime; }
    double WaitElapsed() const;

    Event<MatchmakingState> OnStateChanged;
    // The session's name and the opponent's.
    Event<const std::string&, const std::string&> OnMatchFound;
    Event<const std::string&> OnMatchError;

    float matchTimeout = 120; // In real seconds; 0 waits for ever.
    bool suggestAIOnTimeout = true;
    int baseMatchRange = 300;
    float rangeExpansionInterval = 10;
    int rangeExpansionAmount = 100;
    int maxMatchRange = 2000;
    ServiceLog log{"[Matchmaking] "};

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Task<bool> SearchAsync();
    // The signed-in player's rating, 0 without a profile.
    static int GetMyRating();
    EloRatingSystem::RatingRange RatingWindow() const;
    Task<bool> ClaimNearestAsync(bool isRegistered);
    Task<bool> WaitInQueueAsync();
    void ListenForClaim();
    float SearchAgainInterval() const;
    Task<> SearchAgainAsync();
    void HandleClaimed(const MatchResult& match);
    void AnnounceMatch(MatchResult match);
    Task<> HandleTimeout();
    // Ends the search and leaves the queue. False when something else has taken over meanwhile.
    Task<bool> WithdrawAsync();
    // Answers false, for the operation that has failed.
    bool Fail(const std::string& error);
    void SetState(MatchmakingState next);

    MatchQueue queue{log};
    MatchmakingState state = MatchmakingState::Idle;
    MatchResult result;
    double waitStartTime = 0;
    float nextSearchAt = 0; // in seconds of waiting
    bool isSearchingAgain = false;
    // Grows when a search starts or is ended. The steps of an earlier one stop after their next wait.
    int search = 0;
    bool isWithdrawing = false;
    bool cancelIfClaimFails = false;
};

} // namespace tessivar
