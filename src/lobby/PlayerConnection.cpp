/*
 * Runs a loop that waits until the player has no data and nothing is under way to get it, puts the
 * reason on the loading cover, pauses, then starts the step that is missing. That step is not
 * awaited: its outcome shows up in the shared managers, which the next wait reads. The loop ends
 * only when the backend is unavailable.
 */
#include "lobby/PlayerConnection.h"

#include "backend/account/AuthManager.h"
#include "backend/account/BackendManager.h"
#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "lobby/LobbyStatus.h"

namespace tessivar {
namespace {

// Between tries the wait doubles, so that a server that keeps refusing is not asked many times a second.
constexpr double FirstRetrySeconds = 3;
constexpr double LongestRetrySeconds = 60;

bool IsLoaded() {
    return UserDataManager::Instance().IsLoaded();
}

// Idle without data; while the backend is starting, or a sign-in or load is running, this stays
// false.
bool HasFailed() {
    return !IsLoaded() && !UserDataManager::Instance().IsLoading() &&
           BackendManager::Instance().IsInitialized() &&
           AuthManager::Instance().State() != AuthState::SigningIn;
}

} // namespace

Routine KeepPlayerConnectedCo(LobbyStatus& status) {
    auto& auth = AuthManager::Instance();
    double retrySeconds = FirstRetrySeconds;
    // The wait's test also resets the pause, since a successful load is noticed nowhere else in
    // the loop.
    const auto failedAgain = [&retrySeconds] {
        if (IsLoaded()) retrySeconds = FirstRetrySeconds;
        return HasFailed();
    };
    for (;;) {
        co_await WaitUntil(failedAgain);
        if (!BackendManager::Instance().IsAvailable())
            co_return status.ShowLoadingPanel(Worded("lobby.connect.no_backend"));
        status.ShowLoadingPanel(
            Worded(auth.IsSignedIn() ? "lobby.connect.load_failed" : "lobby.connect.sign_in_failed"));
        co_await RealSeconds(retrySeconds);
        // Successive pauses last 3, 6, 12, 24, 48 and then 60 seconds.
        retrySeconds = std::min(retrySeconds * 2, LongestRetrySeconds);
        // Something else may have started a load or sign-in during the pause, and a second one
        // must not run beside it.
        if (!HasFailed()) continue;
        if (auth.IsSignedIn())
            UserDataManager::Instance().LoadUserDataAsync(auth.UserId());
        else
            auth.SignInAnonymousAsync();
    }
}

} // namespace tessivar
