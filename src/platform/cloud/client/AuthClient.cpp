/*
 * Turns account operations into requests through the shared `Caller` and keeps its stored session
 * in step with the answers. Signing in replaces the session, a profile change replaces only its
 * user, and signing out or deleting the account clears it. The user and token are read from that
 * session each time, so no second copy can go stale.
 */
#include "platform/cloud/client/AuthClient.h"

#include "platform/cloud/client/Caller.h"
#include "platform/runtime/Task.h"

namespace tessivar {

AuthClient::AuthClient(Caller& caller) : caller(caller) {
    caller.OnSessionRefused.Subscribe(*this, [this] { OnSessionRefused(); });
}

const CloudUser* AuthClient::CurrentUser() const {
    return caller.session.User();
}

const std::string& AuthClient::Token() const {
    return caller.session.Token();
}

Task<CloudUser> AuthClient::SignInAnonymously() {
    return StartSession(caller.Call<reply::Session>(request::SignInAnonymously()));
}

Task<CloudUser> AuthClient::SignInWithEmail(std::string email, std::string password) {
    return StartSession(
        caller.Call<reply::Session>(request::SignInWithEmail{std::move(email), std::move(password)}));
}

Task<CloudUser> AuthClient::CreateAccountWithEmail(std::string email, std::string password) {
    return StartSession(
        caller.Call<reply::Session>(request::CreateAccount{std::move(email), std::move(password)}));
}

Task<CloudUser> AuthClient::LinkWithEmail(std::string email, std::string password) {
    return UpdateUser(caller.Call<CloudUser>(request::LinkEmail{std::move(email), std::move(password)}));
}

Task<void> AuthClient::SendPasswordResetEmail(std::string email) {
    return caller.Call<void>(request::ResetPassword{std::move(email)});
}

Task<CloudUser> AuthClient::UpdateDisplayName(std::string displayName) {
    return UpdateUser(caller.Call<CloudUser>(request::SetDisplayName{std::move(displayName)}));
}

Task<void> AuthClient::DeleteAccount() {
    // A copy, since the session may change during the wait. If somebody else has signed in by the
    // time the answer comes, the tokens differ and the new session stays. A failed deletion throws
    // at `co_await` and clears nothing.
    const std::string token = Token();
    auto deleting = caller.Call<void>(request::DeleteAccount());
    co_await deleting;
    if (Token() == token) caller.session.Clear();
}

void AuthClient::SignOut() {
    if (!CurrentUser()) return;
    // `Send` signs the request with the session's token, so it must come before `Clear`. No
    // handler is passed, so the outcome is ignored.
    caller.Send(request::SignOut());
    caller.session.Clear();
}

Task<CloudUser> AuthClient::StartSession(Task<reply::Session> signingIn) {
    // A failed sign-in throws here, before the session is replaced, so the earlier user stays
    // signed in.
    const reply::Session started = co_await signingIn;
    caller.session.Replace(started);
    co_return started.user;
}

Task<CloudUser> AuthClient::UpdateUser(Task<CloudUser> changing) {
    const CloudUser user = co_await changing;
    // The answer is stored only if the same user is still current. After a switch from user A to
    // user B, a late answer for A is returned to its caller but does not overwrite B's session.
    if (CurrentUser() && CurrentUser()->id == user.id) caller.session.Replace({user, Token()});
    co_return user;
}

} // namespace tessivar
