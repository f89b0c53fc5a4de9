/*
 * Keeps the signed-in user and the account state, and turns the calls of the cloud's
 * authentication client into AuthResult values. Start waits for BackendManager, which supplies the
 * client; until then `auth` is null and sign-in requests are refused. Anonymous, e-mail and
 * new-account sign-ins share FinishSignIn, which stores the user and announces it through
 * AnnounceSignIn. Signing out and deleting the account both end in AnnounceSignOut. Operations
 * that wait on the client may resume after the user has changed, so linking and renaming compare
 * ids before they store anything.
 */
#include "backend/account/AuthManager.h"

#include "backend/account/BackendManager.h"
#include "backend/account/MainThreadDispatcher.h"
#include "content/text/Loc.h"
#include "platform/cloud/client/CloudClient.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

constexpr std::size_t MinPasswordLength = 6;
constexpr const char* NotInitialized = "The authentication client is not initialized";
constexpr const char* NotSignedIn = "Not signed in";
constexpr const char* CredentialsRequired = "Email and password are required";

constexpr std::pair<CloudErrorCode, const char*> ErrorKeys[] = {
    {CloudErrorCode::EmailInUse, "auth.email_in_use"},
    {CloudErrorCode::CredentialInUse, "auth.credential_in_use"},
    {CloudErrorCode::InvalidEmail, "auth.invalid_email"},
    {CloudErrorCode::WrongPassword, "auth.wrong_password"},
    {CloudErrorCode::TooManyRequests, "auth.too_many_requests"},
    {CloudErrorCode::UserNotFound, "auth.user_not_found"},
    {CloudErrorCode::NetworkFailed, "auth.network_error"},
    {CloudErrorCode::WeakPassword, "auth.weak_password"},
    {CloudErrorCode::QuotaExceeded, "auth.quota_exceeded"},
    {CloudErrorCode::StorageFull, "auth.storage_full"},
    {CloudErrorCode::Unauthenticated, "auth.unauthenticated"},
};

// Gives a task that is already complete, for the functions that are not coroutines. A refusal
// changes neither the state nor the user and raises no event.
Task<AuthResult> Refuse(const char* reason) {
    return CompletedTask<AuthResult>(AuthResult::Failed(reason));
}

// Null when these can become an account's login.
const char* ProblemWithNewLogin(const std::string& email, const std::string& password) {
    if (email.empty() || password.empty()) return CredentialsRequired;
    // Counts decoded characters rather than bytes: two Hangul syllables take 6 bytes in UTF-8 but
    // count as 2 and are refused. The number in the text must be kept in step with
    // MinPasswordLength.
    if (DecodeUtf8(password).size() < MinPasswordLength) return "Password must be at least 6 characters";
    return nullptr;
}

} // namespace

std::string AuthManager::DisplayName() const {
    // Only a missing name becomes "Guest"; a name that is present but empty is returned as it is.
    return user && user->displayName ? *user->displayName : "Guest";
}

void AuthManager::Start() {
    auto& backend = BackendManager::Instance();
    // The event is raised only once, so subscribing after the check has ended would wait for a
    // call that never comes.
    if (backend.IsInitialized())
        HandleBackendInitialized(backend.IsAvailable());
    else
        backend.OnInitialized.Subscribe(*this, &AuthManager::HandleBackendInitialized);
}

void AuthManager::HandleBackendInitialized(bool available) {
    if (!available) {
        // The state is set directly here, so OnAuthStateChanged is not raised; `auth` stays null
        // and later sign-ins are refused.
        state = AuthState::Error;
        if (log.logStatus) log.Error("The backend is not available");
        return;
    }
    auth = &BackendManager::Instance().App()->Auth();
    auth->OnSessionRefused.Subscribe(*this, &AuthManager::HandleSessionRefused);

    if (const auto* stored = auth->CurrentUser()) {
        // The user must be stored before the announcement, which reads the id, the e-mail and the
        // anonymous flag from it.
        user = *stored;
        log.Info("✅ Restored session: {0} (Anonymous={1})", user->id, user->IsAnonymous());
        AnnounceSignIn();
        return;
    }
    state = AuthState::SignedOut;
    log.Info("No existing session");
    // The result is not awaited here; listeners learn the outcome from the events.
    if (autoSignInAnonymous) SignInAnonymousAsync();
}

// Whoever sent it, the player stays signed in and the game goes on offline; the next call tries the same
// session again, and only the player's own sign-out ends it.
void AuthManager::HandleSessionRefused() {
    // Repeated refusals are logged once. The flag is cleared by the next announced sign-in.
    if (!user || sessionRefused) return;
    sessionRefused = true;
    log.Warning("The server does not accept the session of {0}; it is kept, and tried again", user->id);
}

Task<AuthResult> AuthManager::SignInAnonymousAsync() {
    if (!auth) return Refuse(NotInitialized);
    // Whoever is already signed in, by e-mail too, is returned without a request and without a
    // second OnSignedIn.
    if (user) return CompletedTask<AuthResult>(CurrentResult());
    log.Info("Signing in anonymously...");
    return FinishSignIn(auth->SignInAnonymously(), "Anonymous sign in", "Anonymous sign in");
}

void AuthManager::SignInAnonymous(std::function<void(const AuthResult&)> callback) {
    StartRoutine(ReportTo(SignInAnonymousAsync(), std::move(callback)));
}

Routine AuthManager::ReportTo(Task<AuthResult> operation, std::function<void(const AuthResult&)> callback) {
    const AuthResult result = co_await operation;
    // The result is copied into the queued call, since the local one is gone when this routine
    // ends. Going through the dispatcher also delays the callback when the task was already
    // complete.
    if (callback) MainThreadDispatcher().Enqueue(std::bind_front(callback, result));
}

Task<AuthResult> AuthManager::SignInWithEmailAsync(std::string email, std::string password) {
    if (!auth) return Refuse(NotInitialized);
    // The minimum length is checked only for new logins; here the server judges the password.
    if (email.empty() || password.empty()) return Refuse(CredentialsRequired);
    log.Info("Signing in with email: {0}", email);
    return FinishSignIn(auth->SignInWithEmail(email, password), "Email sign in", "Email sign in");
}

Task<AuthResult> AuthManager::CreateAccountWithEmailAsync(std::string email, std::string password) {
    if (!auth) return Refuse(NotInitialized);
    if (const char* problem = ProblemWithNewLogin(email, password)) return Refuse(problem);
    log.Info("Creating account: {0}", email);
    return FinishSignIn(auth->CreateAccountWithEmail(email, password), "Account created", "Create account");
}

Task<AuthResult> AuthManager::FinishSignIn(Task<CloudUser> request, const char* successLabel,
                                           const char* failureLabel) {
    state = AuthState::SigningIn;
    try {
        // `user` is replaced only when the request succeeds, so a failed e-mail sign-in leaves an
        // anonymous player's user in place, although the state becomes Error.
        user = co_await request;
    } catch (const std::exception& error) {
        const AuthResult failure = LogFailure(failureLabel, error);
        ChangeState(AuthState::Error);
        co_return failure;
    }
    log.Info("✅ {0}: {1}", successLabel, user->id);
    co_return AnnounceSignIn();
}

Task<AuthResult> AuthManager::LinkAnonymousToEmailAsync(std::string email, std::string password) {
    // A user is only ever stored after `auth` has been set, so this check also covers the client.
    if (!user) co_return AuthResult::Failed(NotSignedIn);
    if (!user->IsAnonymous()) co_return AuthResult::Failed("Already linked to an account");
    if (const char* problem = ProblemWithNewLogin(email, password)) co_return AuthResult::Failed(problem);
    log.Info("Linking anonymous account to: {0}", email);
    try {
        const CloudUser linked = co_await auth->LinkWithEmail(email, password);
        // The player may have signed out or changed accounts during the wait. UserId() is then ""
        // or another id, and storing `linked` would bring the old user back.
        if (UserId() != linked.id) co_return AuthResult::Failed(NotSignedIn);
        user = linked;
    } catch (const std::exception& error) {
        co_return LogFailure("Link account", error);
    }
    log.Info("✅ Account linked: {0} -> {1}", user->id, user->email);
    // The id has not changed, so only the state change is announced, not a new sign-in. It comes
    // before CurrentResult(), which copies the state.
    ChangeState(AuthState::SignedInEmail);
    co_return CurrentResult();
}

Task<AuthResult> AuthManager::SendPasswordResetEmailAsync(std::string email) {
    if (!auth) co_return AuthResult::Failed(NotInitialized);
    if (email.empty()) co_return AuthResult::Failed("Email is required");
    log.Info("Sending password reset to: {0}", email);
    try {
        co_await auth->SendPasswordResetEmail(email);
    } catch (const std::exception& error) {
        co_return LogFailure("Password reset", error);
    }
    log.Info("✅ Password reset email sent");
    // A reset needs no signed-in user, so the result carries no id and the state as it stands.
    co_return AuthResult::Succeeded("", email, state);
}

Task<AuthResult> AuthManager::UpdateDisplayNameAsync(std::string displayName) {
    if (!user) co_return AuthResult::Failed(NotSignedIn);
    try {
        const CloudUser renamed = co_await auth->UpdateDisplayName(displayName);
        // A reply for an account that is no longer the current one is dropped, yet the call still
        // reports success with the current user's data.
        if (UserId() == renamed.id) user = renamed;
    } catch (const std::exception& error) {
        co_return AuthResult::Failed(GetAuthErrorMessage(error));
    }
    log.Info("✅ Display name updated: {0}", displayName);
    co_return CurrentResult();
}

Task<AuthResult> AuthManager::DeleteAccountAsync() {
    if (!user) co_return AuthResult::Failed(NotSignedIn);
    log.Info("⚠️ Deleting account...");
    try {
        co_await auth->DeleteAccount();
    } catch (const std::exception& error) {
        co_return AuthResult::Failed(GetAuthErrorMessage(error));
    }
    log.Info("✅ Account deleted");
    // Reached only once the deletion has succeeded; after a failure the player stays signed in.
    AnnounceSignOut();
    co_return AuthResult::Succeeded("", "", AuthState::SignedOut);
}

void AuthManager::SignOut() {
    if (!auth) return;
    log.Info("Signing out...");
    auth->SignOut();
    // The events are raised even when nobody was signed in, provided that there is a client.
    AnnounceSignOut();
    log.Info("✅ Signed out");
}

AuthResult AuthManager::AnnounceSignIn() {
    sessionRefused = false;
    ChangeState(IsAnonymous() ? AuthState::SignedInAnonymous : AuthState::SignedInEmail);
    // Taken after the state change, so that it holds the new state, and before OnSignedIn, so that
    // a handler that signs out cannot alter what the caller gets.
    AuthResult result = CurrentResult();
    OnSignedIn(result);
    return result;
}

void AuthManager::AnnounceSignOut() {
    // Cleared before the events, so handlers already see nobody signed in and can no longer read
    // the old id here.
    user.reset();
    ChangeState(AuthState::SignedOut);
    OnSignedOut();
}

void AuthManager::ChangeState(AuthState next) {
    // Stored first, so that a handler that asks State() gets the new value.
    state = next;
    OnAuthStateChanged(next);
}

AuthResult AuthManager::LogFailure(std::string_view label, const std::exception& error) const {
    const std::string message = GetAuthErrorMessage(error);
    log.Error("❌ {0} failed: {1}", label, message);
    return AuthResult::Failed(message);
}

std::string AuthManager::GetAuthErrorMessage(const std::exception& error) {
    // Errors of other types, and codes without an entry in the table, fall through to their own
    // message.
    if (const auto* refusal = dynamic_cast<const CloudError*>(&error))
        for (const auto& [code, key] : ErrorKeys)
            if (code == refusal->Code()) return Loc::Get(key);
    return error.what();
}

} // namespace tessivar
