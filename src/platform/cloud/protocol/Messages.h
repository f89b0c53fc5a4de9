#pragma once

#include "platform/cloud/model/CloudError.h"
#include "platform/cloud/model/CloudUser.h"
#include "platform/cloud/model/Query.h"
#include "platform/cloud/model/WriteBatch.h"

// Everything a client and the service say to each other. The order of members and of variant
// alternatives is the wire format: changing either calls for a new `ProtocolVersion`.

namespace tessivar {

namespace request {

struct SignInAnonymously {};

struct SignInWithEmail {
    std::string email;
    std::string password;
};

struct CreateAccount {
    std::string email;
    std::string password;
};

struct LinkEmail {
    std::string email;
    std::string password;
};

struct ResetPassword {
    std::string email;
};

struct SetDisplayName {
    std::string displayName;
};

struct GetAccount {};
struct DeleteAccount {};
struct SignOut {};

struct GetDocument {
    DocumentPath path;
};

// Answered with the document; `reply::DocumentChanged` then follows under the same request id.
struct Listen {
    DocumentPath path;
};

struct StopListening {
    std::uint32_t listenId = 0;
};

struct CallFunction {
    std::string name;
    ValueMap arguments;
};

} // namespace request

using RequestBody =
    std::variant<request::SignInAnonymously, request::SignInWithEmail, request::CreateAccount,
                 request::LinkEmail, request::ResetPassword, request::SetDisplayName, request::GetAccount,
                 request::DeleteAccount, request::SignOut, request::GetDocument, Query, WriteBatch,
                 request::Listen, request::StopListening, request::CallFunction>;

// Every request carries its own proof of identity, so a new connection has nothing to restore and a
// revoked token stops working at once, on every server.
struct Request {
    std::uint32_t id = 0;
    std::string token;
    RequestBody body;
};

namespace reply {

struct Done {};

struct Failure {
    CloudErrorCode code = CloudErrorCode::Internal;
    std::string message;
};

struct Session {
    CloudUser user;
    std::string token;
};

struct DocumentChanged {
    DocumentSnapshot document;
};

} // namespace reply

using ReplyBody = std::variant<reply::Done, reply::Failure, reply::Session, CloudUser, DocumentSnapshot,
                               std::vector<DocumentSnapshot>, Value, reply::DocumentChanged>;

struct Reply {
    std::uint32_t id = 0;
    ReplyBody body;

    // Each request gets exactly one answer; a listener's later snapshots are not answers.
    bool IsAnswer() const { return !std::holds_alternative<reply::DocumentChanged>(body); }
};

} // namespace tessivar
