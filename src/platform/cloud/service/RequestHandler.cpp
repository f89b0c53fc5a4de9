#include "platform/cloud/service/RequestHandler.h"

#include "platform/cloud/service/AccessRules.h"
#include "platform/cloud/service/Nicknames.h"

namespace tessivar {
namespace {

ReplyBody Handle(const CallContext& call, const request::GetDocument& get) {
    AuthorizeRead(call, get.path);
    return call.database.Get(get.path);
}

ReplyBody Handle(const CallContext& call, const Query& query) {
    AuthorizeQuery(call, query);
    return call.database.Find(query);
}

ReplyBody Handle(const CallContext& call, const WriteBatch& batch) {
    AuthorizeCommit(call, batch);
    call.Commit(batch);
    return reply::Done();
}

// Listeners are attached and detached once the transaction is through.
ReplyBody Handle(const CallContext& call, const request::Listen& listen) {
    return Handle(call, request::GetDocument{listen.path});
}

ReplyBody Handle(const CallContext&, const request::StopListening&) {
    return reply::Done();
}

ReplyBody Handle(const CallContext& call, const request::CallFunction& function) {
    call.RequireSignedIn();
    if (function.name == "checkNickname") return CheckNickname(call, function.arguments);
    if (function.name == "registerNickname") return RegisterNickname(call, function.arguments);
    throw CloudError(CloudErrorCode::InvalidArgument, "There is no such function");
}

template <class... Ts>
bool IsOneOf(const RequestBody& body) {
    return (std::holds_alternative<Ts>(body) || ...);
}

} // namespace

bool MayWrite(const RequestBody& body) {
    return !IsOneOf<request::GetAccount, request::GetDocument, Query, request::Listen,
                    request::StopListening>(body);
}

Outcome HandleRequest(CallContext& call, const Request& request,
                      const std::optional<std::string>& provenHash) {
    Accounts accounts(call, request.token, provenHash);
    const auto handle = [&](const auto& body) -> Outcome {
        if constexpr (requires { accounts.Handle(body); })
            return accounts.Handle(body);
        else
            return Handle(call, body);
    };
    try {
        call.userId = UserIdOfToken(call.database, request.token);
        return std::visit(handle, request.body);
    } catch (const CloudError& error) {
        return ReplyBody(reply::Failure{error.Code(), error.what()});
    }
}

} // namespace tessivar
