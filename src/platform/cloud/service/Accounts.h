#pragma once

#include "platform/cloud/protocol/Messages.h"
#include "platform/cloud/service/CallContext.h"
#include "platform/cloud/service/PasswordHasher.h"

namespace tessivar {

// A call's answer, or the password work that must be done before the call is handled a second time. A
// document that is only read is answered in its stored form, which the client takes as it prefers.
using Outcome = std::variant<ReplyBody, PasswordWork, StoredSnapshot>;

// The id of the user whom a token stands for, or an empty text when there is none or its session has ended.
std::string UserIdOfToken(Database& database, const std::string& token, Timestamp now);

// The session document that a token names.
DocumentPath SessionOfToken(const std::string& token);

// Handles one call about an account. Accounts are documents that no access rule admits anyone to:
// "accounts" by user id, "emails" by the address's fingerprint, and "sessions" by the token's.
class Accounts {
public:
    // `provenHash` is absent the first time round, and then the result of the password work.
    Accounts(CallContext& call, const std::string& token, const std::optional<std::string>& provenHash)
        : call(call), token(token), provenHash(provenHash) {}

    Outcome Handle(const request::SignInAnonymously&);
    Outcome Handle(const request::SignInWithEmail& login);
    Outcome Handle(const request::CreateAccount& login);
    Outcome Handle(const request::LinkEmail& login);
    Outcome Handle(const request::ResetPassword&);
    Outcome Handle(const request::SetDisplayName& change);
    Outcome Handle(const request::GetAccount&);
    Outcome Handle(const request::DeleteAccount&);
    Outcome Handle(const request::SignOut&);

private:
    DocumentSnapshot OwnAccount() const;
    void RequireFreeLogin(const std::string& email, const std::string& password,
                          CloudErrorCode whenTaken) const;
    void AddLogin(DocumentSnapshot& account, const std::string& email, WriteBatch& batch) const;
    void CountPasswordAttempt(const DocumentSnapshot& account) const;
    ReplyBody StartSession(DocumentSnapshot account, WriteBatch batch);

    CallContext& call;
    const std::string& token;
    const std::optional<std::string>& provenHash;
};

} // namespace tessivar
