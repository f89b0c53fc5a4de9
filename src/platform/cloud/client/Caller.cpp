/*
 * Sends signed requests and hands each answer to its handler at the start of a frame. `Send`
 * records a pending entry, the channel delivers into the inbox, and the frame event empties the
 * inbox and then fails what is overdue. Send errors and timeouts take the form of ordinary failure
 * replies, so handlers have a single path to deal with.
 */
#include "platform/cloud/client/Caller.h"

#include "platform/cloud/protocol/Codec.h"
#include "platform/runtime/Runtime.h"

namespace tessivar {

Caller::Caller(std::unique_ptr<Channel> serviceChannel, std::string sessionFile)
    : session(std::move(sessionFile)), clock(Runtime::Current().clock),
      inbox(std::make_shared<Inbox>(Dispatcher::Current())), channel(std::move(serviceChannel)) {
    channel->Open(inbox);
    Runtime::Current().OnFrameStart.Subscribe(*this, [this] {
        // Arrivals go first, so an answer already waiting and due is used even if its deadline has
        // passed.
        TakeArrivals();
        FailOverdue();
    });
}

std::uint32_t Caller::Send(RequestBody body, AnswerHandler onAnswer) {
    const auto id = ++lastId;
    // The entry keeps the token that signed the request, the frame and the deadline; it must exist
    // before an answer is taken.
    pending[id] = {std::move(onAnswer), session.Token(), clock.Frame(),
                   clock.Now(TimeBase::Real) + TimeoutSeconds};
    inbox->ExpectAnswer(id);
    try {
        Request request{id, session.Token(), std::move(body)};
        // Encoded here only to measure it, so that an oversized request fails without reaching the
        // channel.
        if (EncodeRequest(request).size() > MaxRequestBytes)
            throw CloudError(CloudErrorCode::InvalidArgument, "The request is too large");
        channel->Send(std::move(request));
    } catch (const CloudError& error) {
        // Delivered through the inbox, so that the handler runs in a later frame and not inside
        // `Send`.
        inbox->Deliver({id, reply::Failure{error.Code(), error.what()}});
    }
    return id;
}

std::exception_ptr Caller::ErrorIn(const ReplyBody& answer) {
    const auto* failure = std::get_if<reply::Failure>(&answer);
    return std::make_exception_ptr(
        failure ? CloudError(failure->code, failure->message)
                : CloudError(CloudErrorCode::Internal, "The answer does not fit the request"));
}

void Caller::TakeArrivals() {
    auto& arrived = inbox->arrived;
    // Stops at the first early answer, which also holds back those behind it and so keeps their
    // order. An answer to a request of frame 7 waits for frame 8, even if a handler in this loop
    // sent the request.
    while (!arrived.empty() && !IsTooEarly(arrived.front())) {
        auto arrival = std::move(arrived.front());
        arrived.pop_front();
        if (auto* reply = std::get_if<Reply>(&arrival))
            Receive(std::move(*reply));
        else
            OnConnectionLost();
    }
}

// An answer waits for the frame after its request, so that a run does not depend on the service's speed.
bool Caller::IsTooEarly(const Arrival& arrival) const {
    const auto* reply = std::get_if<Reply>(&arrival);
    const auto call = reply ? pending.find(reply->id) : pending.end();
    return call != pending.end() && call->second.frame == clock.Frame();
}

void Caller::Receive(Reply reply) {
    // A document change carries the id of the listening request but does not use up its pending
    // entry.
    if (const auto* change = std::get_if<reply::DocumentChanged>(&reply.body))
        return OnDocumentChanged(reply.id, change->document);

    // Taking the entry out before the handler runs lets it be called only once, and lets it send
    // new requests. An answer that comes after its timeout finds no entry and is dropped.
    const auto call = pending.extract(reply.id);
    if (!call) return;
    // A refusal counts only if the call was signed with the token still in use; one for an earlier
    // session says nothing about this one.
    const auto* failure = std::get_if<reply::Failure>(&reply.body);
    // Anyone on the path, or a service that lost its sessions, can answer this; the token stays, since for a
    // guest it is the only key to their progress, and the next call tries it again.
    if (failure && failure->code == CloudErrorCode::Unauthenticated && session.User() &&
        call.mapped().token == session.Token())
        OnSessionRefused();
    if (call.mapped().onAnswer) call.mapped().onAnswer(std::move(reply.body));
}

void Caller::FailOverdue() {
    // Ids rise and all requests get the same timeout, so the first entry is the next to expire. A
    // request sent at 100 seconds fails in the first frame at or after 115.
    while (!pending.empty() && pending.begin()->second.deadline <= clock.Now(TimeBase::Real))
        Receive({pending.begin()->first,
                 reply::Failure{CloudErrorCode::NetworkFailed, "The service did not answer in time"}});
}

} // namespace tessivar
