#include "platform/cloud/service/RequestHandler.h"

#include "platform/cloud/service/AccessRules.h"
#include "platform/cloud/service/Nicknames.h"
#include "platform/cloud/service/Quota.h"

#include <algorithm>

namespace tessivar {
namespace {

Outcome Handle(const CallContext& call, const request::GetDocument& get) {
    AuthorizeRead(call, get.path);
    return call.database.GetStored(get.path);
}

ReplyBody Handle(const CallContext& call, const Query& query) {
    AuthorizeQuery(call, query);
    return call.database.Find(query);
}

// One address may keep only a few players waiting for a match, so that it cannot crowd out the others.
void RequireRoomInQueue(const CallContext& call, const WriteBatch& batch) {
    if (!call.limits) return;
    const auto ownEntry = Collection("matchmaking_queue").Document(call.userId);
    for (const auto& write : batch.writes) {
        if (write.path != ownEntry) continue;
        if (write.kind == WriteKind::Delete || FieldOf(write.fields, "status") != "waiting")
            call.limits->LeaveWaiting(call.address, call.userId);
        else if (!call.limits->AdmitWaiting(call.address, call.userId, call.now))
            throw CloudError(CloudErrorCode::TooManyRequests,
                             "Too many players from this address are waiting for a match");
    }
}

ReplyBody Handle(const CallContext& call, const WriteBatch& batch) {
    AuthorizeCommit(call, batch);
    RequireRoomInQueue(call, batch);
    static const ServiceLimits defaults;
    const auto& settings = call.limits ? call.limits->Settings() : defaults;
    CommitWithinQuota(call, batch, {settings.documentsPerPlayer, settings.megabytesPerPlayer << 20});
    return reply::Done();
}

// Listeners are attached and detached once the transaction is through.
ReplyBody Handle(const CallContext& call, const request::Listen& listen) {
    AuthorizeRead(call, listen.path);
    return call.database.Get(listen.path);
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

std::vector<DocumentPath> DocumentsRead(const RequestBody& body, const std::string& userId) {
    if (const auto* get = std::get_if<request::GetDocument>(&body)) return {get->path};
    if (const auto* listen = std::get_if<request::Listen>(&body)) return {listen->path};
    const auto* batch = std::get_if<WriteBatch>(&body);
    if (!batch) return {};
    std::vector<DocumentPath> paths;
    for (const auto& write : batch->writes)
        paths.push_back(write.path);
    for (const auto& precondition : batch->preconditions)
        paths.push_back(precondition.path);
    if (std::ranges::any_of(paths, [&](const DocumentPath& path) { return IsUnderProfile(path, userId); }))
        paths.push_back(UsagePath(userId));
    return paths;
}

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
        call.userId = UserIdOfToken(call.database, request.token, call.now);
        return std::visit(handle, request.body);
    } catch (const CloudError& error) {
        return ReplyBody(reply::Failure{error.Code(), error.what()});
    }
}

} // namespace tessivar
