/*
 * Drives a search through its states: clear the old entry, try to claim somebody, register, try
 * again, then wait with a listener and repeated searches. The steps are coroutines that share
 * `search` as a token: each notes the number before a wait and stops if it has changed, which is
 * how a cancel, a timeout or a loaded lobby ends them. State changes go through `SetState`, which
 * tells the subscribers. `ConnectToMatchedSessionAsync` is accepted only once a match has been
 * announced.
 */
#include "backend/matchmaking/MatchmakingManager.h"

#include "backend/account/AuthManager.h"
#include "backend/account/BackendManager.h"
#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "net/MatchContext.h"
#include "net/NetRunnerController.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

using enum MatchmakingState;

Searcher DescribePlayer(const AuthManager& auth, std::string deckId, int rating) {
    Searcher me{.userId = auth.UserId(),
                .displayName = auth.DisplayName(),
                .selectedDeckId = std::move(deckId),
                .rating = rating,
                .speedMode = SpeedModeConfig::IsEnabled()};
    // The profile's name wins over the account's, but a deck id given by the caller wins over the
    // profile's selected deck.
    if (const auto* profile = UserDataManager::CurrentProfile()) {
        me.displayName = profile->displayName;
        me.profileIconId = profile->profileIconId;
        if (me.selectedDeckId.empty()) me.selectedDeckId = profile->selectedDeckId;
    }
    return me;
}

} // namespace

void MatchmakingManager::Awake() {
    if (!ClaimInstance(this)) return;
    Application::Current().OnPause.Subscribe(*this, [this](bool paused) {
        // Only a waiting player is withdrawn. A claim or a join under way goes on through the
        // pause.
        if (!paused || state != Waiting) return;
        log.Info("App paused → cancel matchmaking");
        CancelMatchmakingAsync();
    });
    SceneManager::Current().OnSceneLoaded.Subscribe(*this, [this](const std::string& scene) {
        if (scene == "Lobby") ResetState();
    });
}

void MatchmakingManager::Update() {
    // The state stays `Waiting` while a withdrawal or a repeated lookup runs. Without the two
    // flags, each frame would start another one.
    if (state != Waiting || isWithdrawing || isSearchingAgain) return;
    const double waited = WaitElapsed();
    // Comes before the search check, so a player whose time is up does not begin another search.
    if (matchTimeout > 0 && waited >= matchTimeout) return void(HandleTimeout());
    if (waited >= nextSearchAt) SearchAgainAsync();
}

void MatchmakingManager::OnDestroy() {
    queue.StopListening();
    if (state == Waiting) queue.CleanupMyEntryAsync();
}

int MatchmakingManager::GetMyRating() {
    const auto* profile = UserDataManager::CurrentProfile();
    return profile ? profile->rating : 0;
}

double MatchmakingManager::WaitElapsed() const {
    // Outside `Waiting` this is 0, so the searches before and just after registering use the
    // window for no waiting time.
    return state == Waiting ? Time::RealNow() - waitStartTime : 0;
}

Task<bool> MatchmakingManager::StartMatchmakingAsync(std::string deckId) {
    // A claim under way must not be overtaken by a second search, and a waiting player already has
    // an entry.
    if (state == Waiting || state == Matching) {
        log.Info("Already in matchmaking");
        co_return false;
    }
    if (!DefaultDatabase()) {
        log.Info("The database is not available");
        co_return Fail(Loc::Get("match.error.server_fail"));
    }
    const auto* auth = AuthManager::Find();
    if (!auth || !auth->IsSignedIn()) {
        log.Info("Not signed in");
        co_return Fail(Loc::Get("match.error.login_required"));
    }

    queue.me = DescribePlayer(*auth, std::move(deckId), GetMyRating());
    // `WithdrawAsync` sets `isWithdrawing` and nothing else clears it, so without this reset
    // `Update` would stay idle for the whole new search.
    isWithdrawing = cancelIfClaimFails = isSearchingAgain = false;
    const int started = ++search;
    try {
        co_return co_await SearchAsync();
    } catch (const std::exception& error) {
        // The error belongs to a search that has already been ended or replaced, so it must not
        // turn the present state into `Failed`.
        if (search != started) co_return false;
        log.Error("StartMatchmaking error: {0}", error.what());
        // A write that timed out may have arrived all the same.
        queue.CleanupMyEntryAsync();
        co_return Fail(Loc::Get("match.error.register_failed"));
    }
}

// Two players who start together both find the queue empty, so each looks again after registering.
Task<bool> MatchmakingManager::SearchAsync() {
    const int started = search;
    SetState(Registering);
    // An entry left from an earlier search could still be claimed by others. The first claim also
    // relies on its absence, as it passes `false` and so leaves the own entry unchecked.
    co_await queue.CleanupMyEntryAsync();
    if (search != started) co_return false;
    bool matched = co_await ClaimNearestAsync(false);
    if (matched || search != started) co_return matched;

    // Set when the player cancelled during the claim above. Registering is then skipped, and
    // `WaitInQueueAsync` carries out the cancel.
    if (!cancelIfClaimFails) {
        // A cancel during the write needs no care here: its delete reaches the database after the write.
        co_await queue.RegisterToQueueAsync();
        if (search != started) co_return false;
    }
    // Asked again because a failed first claim leaves the state at `Matching`. A cancel during the
    // write then sets this flag and leaves `search` as it was.
    if (!cancelIfClaimFails) {
        matched = co_await ClaimNearestAsync(true);
        if (matched || search != started) co_return matched;
    }
    co_return co_await WaitInQueueAsync();
}

// The window widens with the time that the player has waited.
EloRatingSystem::RatingRange MatchmakingManager::RatingWindow() const {
    const int myRating = GetMyRating();
    const auto waited = static_cast<float>(WaitElapsed());
    const auto window = EloRatingSystem::GetMatchRange(myRating, waited, baseMatchRange, rangeExpansionAmount,
                                                       rangeExpansionInterval, maxMatchRange);
    log.Info("Searching opponents: myRating={0}, range=[{1}~{2}], wait={3:F0}s", myRating, window.lowest,
             window.highest, waited);
    return window;
}

// True only when a match has been announced. A lost claim leaves the state at `Matching`, and the
// caller decides how to go on.
Task<bool> MatchmakingManager::ClaimNearestAsync(bool isRegistered) {
    const int started = search;
    auto lookup = queue.FindWaitingOpponentAsync(RatingWindow());
    const std::string opponentId = co_await lookup;
    if (opponentId.empty() || search != started) co_return false;

    log.Info("Found waiting opponent: {0}", opponentId);
    SetState(Matching);
    const MatchResult match = co_await queue.TryMatchWithAsync(opponentId, isRegistered);
    if (search != started) {
        // The claim may have written the player's entry after `ResetState` asked for its deletion,
        // so it is deleted once more. In any other state the document may belong to a newer search
        // and is left alone.
        if (state == Idle) queue.CleanupMyEntryAsync();
        co_return false;
    }
    if (!match.success) {
        log.Info("Match transaction failed, falling back to queue");
        co_return false;
    }
    log.Info("★ Matched! opponent={0}(R:{1}), session={2}", match.opponentName, match.opponentRating,
             match.sessionName);
    AnnounceMatch(match);
    co_return true;
}

Task<bool> MatchmakingManager::WaitInQueueAsync() {
    if (cancelIfClaimFails) {
        const bool withdrawn = co_await WithdrawAsync();
        if (withdrawn) SetState(Cancelled);
        co_return false;
    }
    // Set before the state becomes `Waiting`, because from then on `WaitElapsed` and `Update`
    // count from it.
    waitStartTime = Time::RealNow();
    nextSearchAt = SearchAgainInterval();
    ListenForClaim();
    SetState(Waiting);
    log.Info("Registered to queue, waiting for opponent...");
    co_return true;
}

void MatchmakingManager::ListenForClaim() {
    queue.StartListening([this](const MatchResult& match) { HandleClaimed(match); });
}

float MatchmakingManager::SearchAgainInterval() const {
    constexpr float Shortest = 2;
    // The floor keeps a small interval from causing a search in nearly every frame: 0 becomes 2
    // seconds, while the default of 10 stays.
    return std::max(rangeExpansionInterval, Shortest);
}

// A waiting player looks again each time the window widens, so that two who fit meet even when neither saw
// the other as they started. The listener rests meanwhile: a claim of this player's entry makes their own
// claim fail, and the listener's first snapshot tells of it once it listens again.
Task<> MatchmakingManager::SearchAgainAsync() {
    const int started = search;
    isSearchingAgain = true;
    queue.StopListening();
    bool matched = false;
    try {
        matched = co_await ClaimNearestAsync(true);
    } catch (const std::exception& error) {
        // A failed lookup does not end the wait. The player still has an entry, so the code below
        // schedules the next search.
        log.Warning("Search while waiting: {0}", error.what());
    }
    isSearchingAgain = false;
    if (matched || search != started) co_return;
    // A cancel during the claim could only leave this note. Now that the claim has failed, it is
    // carried out.
    if (cancelIfClaimFails) {
        const bool withdrawn = co_await WithdrawAsync();
        if (withdrawn) SetState(Cancelled);
        co_return;
    }
    // Has to precede the next line, since `WaitElapsed` gives 0 in `Matching`. With 31 seconds
    // waited and an interval of 10, the next search is due at 41. The start time is kept, so the
    // window goes on widening and the timeout still counts from the first wait.
    SetState(Waiting);
    nextSearchAt = static_cast<float>(WaitElapsed()) + SearchAgainInterval();
    ListenForClaim();
}

void MatchmakingManager::HandleClaimed(const MatchResult& match) {
    // A claim reported in any other state is dropped, so it cannot revive a search that has moved
    // on.
    if (state != Waiting) return;
    log.Info("★ Matched by opponent! session={0}, oppRating={1}, oppIcon={2}", match.sessionName,
             match.opponentRating, match.opponentIconId);
    AnnounceMatch(match);
}

void MatchmakingManager::AnnounceMatch(MatchResult match) {
    result = match;
    queue.StopListening();
    // The state changes before the event, so a handler may connect at once. The event's texts come
    // from the local copy, which stays intact even if a handler resets `result`.
    SetState(Matched);
    OnMatchFound(match.sessionName, match.opponentName);
}

Task<bool> MatchmakingManager::ConnectToMatchedSessionAsync() {
    if (state != Matched) {
        log.Info("Not in matched state");
        co_return false;
    }
    // A claimed entry without a readable session name arrives here as an empty text, and there is
    // nothing to join.
    if (result.sessionName.empty()) {
        log.Info("No session name");
        queue.CleanupMyEntryAsync();
        SetState(Failed);
        co_return false;
    }
    const Searcher& me = queue.me;
    const auto* profile = UserDataManager::CurrentProfile();
    MatchContext::SetMultiplayerContext(profile ? profile->displayName : "Player", me.profileIconId,
                                        result.opponentName, result.opponentIconId, me.speedMode);
    const int started = search;
    SetState(Connecting);
    log.Info("Joining session: {0}", result.sessionName);

    auto* sessions = NetRunnerController::Find();
    bool joined = false;
    if (sessions) joined = co_await sessions->StartSharedSessionAsync(result.sessionName);
    // Something else, such as a loaded lobby, took over during the join. It now owns the state, so
    // only the outcome is reported.
    if (search != started) co_return joined;
    queue.CleanupMyEntryAsync();
    if (!joined) {
        // The lobby may go on to a match against the computer, which must not pass for this one.
        result = {};
        co_return Fail(Loc::Get(sessions ? "match.error.game_server" : "match.error.network_init"));
    }
    log.Info("Joined the session");
    co_return true;
}

Task<> MatchmakingManager::CancelMatchmakingAsync() {
    // A transaction under way cannot be called back, so the wish is noted and takes effect only if
    // the claim fails.
    if (state == Matching) cancelIfClaimFails = true;
    if (state != Registering && state != Waiting) co_return;
    log.Info("Cancelling matchmaking");
    const bool withdrawn = co_await WithdrawAsync();
    if (withdrawn) SetState(Cancelled);
}

// `Update` does not wait for this. The state stays `Waiting` until the entry's deletion has
// finished, and only then does the error go out.
Task<> MatchmakingManager::HandleTimeout() {
    log.Info("Matchmaking timeout ({0}s)", matchTimeout);
    const bool withdrawn = co_await WithdrawAsync();
    if (withdrawn) Fail(suggestAIOnTimeout ? TimeoutSuggestingAiError : TimeoutError);
}

Task<bool> MatchmakingManager::WithdrawAsync() {
    // The new number stops the other steps, and the comparison at the end shows whether this
    // withdrawal is still current. If it raised the number to 5 and a reset during the deletion
    // makes it 6, the answer is false and the caller leaves the state alone.
    const int started = ++search;
    isWithdrawing = true;
    queue.StopListening();
    co_await queue.CleanupMyEntryAsync();
    co_return search == started;
}

void MatchmakingManager::ResetState() {
    // Worked out before the state is overwritten. The paths by which a search ends as `Failed` or
    // `Cancelled` have already asked for the deletion.
    const bool mayHaveEntry = state != Idle && state != Failed && state != Cancelled;
    ++search;
    queue.StopListening();
    if (mayHaveEntry) queue.CleanupMyEntryAsync();
    result = {};
    SetState(Idle);
}

bool MatchmakingManager::Fail(const std::string& error) {
    // Before the event, so that a handler finds the state at `Failed` and can start a new search.
    SetState(Failed);
    OnMatchError(error);
    return false;
}

void MatchmakingManager::SetState(MatchmakingState next) {
    // Entering the same state again raises no event, so subscribers hear only of real changes.
    if (next == state) return;
    log.Info("State: {0} → {1}", state, next);
    state = next;
    OnStateChanged(next);
}

} // namespace tessivar
