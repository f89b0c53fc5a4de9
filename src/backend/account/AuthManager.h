#pragma once

#include "backend/ServiceLog.h"
#include "backend/account/AuthResult.h"
#include "platform/cloud/model/CloudUser.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

namespace tessivar {

class AuthClient;

// The game's one way to the player's account. Once the backend is there it restores the stored session or
// signs in anonymously. No operation throws: a failure is a result with a text for the player.
class AuthManager : public Component, public Singleton<AuthManager> {
public:
    AuthState State() const { return state; }
    const CloudUser* CurrentUser() const { return user ? &*user : nullptr; }
    bool IsSignedIn() const { return user.has_value(); }
    bool IsAnonymous() const { return user && user->IsAnonymous(); }
    std::string UserId() const { return user ? user->id : ""; }
    std::string Email() const { return user ? user->email : ""; }
    // The account's name, which is not the nickname in the player's profile.
    std::string DisplayName() const;

    Task<AuthResult> SignInAnonymousAsync();
    // Calls back in a later frame.
    void SignInAnonymous(std::function<void(const AuthResult&)> callback);
    Task<AuthResult> SignInWithEmailAsync(std::string email, std::string password);
    Task<AuthResult> CreateAccountWithEmailAsync(std::string email, std::string password);
    // Adds an e-mail login to the anonymous account, which keeps its id and so its documents.
    Task<AuthResult> LinkAnonymousToEmailAsync(std::string email, std::string password);
    Task<AuthResult> SendPasswordResetEmailAsync(std::string email);
    Task<AuthResult> UpdateDisplayNameAsync(std::string displayName);
    // Leaves the player's documents in the database.
    Task<AuthResult> DeleteAccountAsync();
    // Nobody is signed in again until the next start.
    void SignOut();

    // A localised text for the failures that a player can act on, else the error's own message.
    static std::string GetAuthErrorMessage(const std::exception& error);

    Event<AuthState> OnAuthStateChanged;
    Event<const AuthResult&> OnSignedIn;
    Event<> OnSignedOut;

    bool autoSignInAnonymous = true;
    ServiceLog log{"[Auth] "};

private:
    void Awake() override { ClaimInstance(this); }
    void Start() override;
    void HandleBackendInitialized(bool available);
    void HandleSessionRefused();

    Task<AuthResult> FinishSignIn(Task<CloudUser> request, const char* successLabel,
                                  const char* failureLabel);
    Routine ReportTo(Task<AuthResult> operation, std::function<void(const AuthResult&)> callback);
    AuthResult AnnounceSignIn();
    void AnnounceSignOut();
    void ChangeState(AuthState next);
    AuthResult CurrentResult() const { return AuthResult::Succeeded(UserId(), Email(), state); }
    AuthResult LogFailure(std::string_view label, const std::exception& error) const;

    AuthClient* auth = nullptr;
    std::optional<CloudUser> user;
    AuthState state = AuthState::NotInitialized;
    bool sessionRefused = false;
};

} // namespace tessivar
