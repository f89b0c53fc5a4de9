#include "lobby/PlayerConnection.h"

#include "backend/account/AuthManager.h"
#include "backend/account/BackendManager.h"
#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "lobby/LobbyStatus.h"

namespace tessivar {
namespace {

constexpr double RetrySeconds = 3;

bool IsLoaded() {
    return UserDataManager::Instance().IsLoaded();
}

bool HasFailed() {
    return !IsLoaded() && !UserDataManager::Instance().IsLoading() &&
           BackendManager::Instance().IsInitialized() &&
           AuthManager::Instance().State() != AuthState::SigningIn;
}

} // namespace

Routine KeepPlayerConnectedCo(LobbyStatus& status) {
    auto& auth = AuthManager::Instance();
    for (;;) {
        co_await WaitUntil(HasFailed);
        if (!BackendManager::Instance().IsAvailable())
            co_return status.ShowLoadingPanel(Worded("lobby.connect.no_backend"));
        status.ShowLoadingPanel(
            Worded(auth.IsSignedIn() ? "lobby.connect.load_failed" : "lobby.connect.sign_in_failed"));
        co_await RealSeconds(RetrySeconds);
        if (!HasFailed()) continue;
        if (auth.IsSignedIn())
            UserDataManager::Instance().LoadUserDataAsync(auth.UserId());
        else
            auth.SignInAnonymousAsync();
    }
}

} // namespace tessivar
