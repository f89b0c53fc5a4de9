#pragma once

#include "platform/cloud/model/CloudError.h"
#include "platform/cloud/model/CloudUser.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Task.h"

namespace tessivar {

class Caller;
namespace reply {
struct Session;
}

// Signs the player in and out. A session stored by an earlier run is current from the start.
class AuthClient : public Owner {
public:
    explicit AuthClient(Caller& caller);

    // Null while nobody is signed in.
    const CloudUser* CurrentUser() const;

    // The secret that proves who the current user is; empty while nobody is signed in. Never log it.
    const std::string& Token() const;

    Task<CloudUser> SignInAnonymously();
    Task<CloudUser> SignInWithEmail(std::string email, std::string password);
    Task<CloudUser> CreateAccountWithEmail(std::string email, std::string password);

    // Adds an e-mail login to the current, anonymous user, who keeps their id.
    Task<CloudUser> LinkWithEmail(std::string email, std::string password);

    // Fails with `Unsupported`: the service has no way to send mail.
    Task<void> SendPasswordResetEmail(std::string email);

    Task<CloudUser> UpdateDisplayName(std::string displayName);

    // Deletes the current user and signs out. Their documents stay.
    Task<void> DeleteAccount();

    // Forgets the current user at once, and has the service revoke the token.
    void SignOut();

    // Raised when the service answers a call as if nobody were signed in. The session is kept: a word from
    // the wire never ends it, only `SignOut` and `DeleteAccount` do.
    Event<> OnSessionRefused;

private:
    Task<CloudUser> StartSession(Task<reply::Session> signingIn);
    Task<CloudUser> UpdateUser(Task<CloudUser> changing);

    Caller& caller;
};

} // namespace tessivar
