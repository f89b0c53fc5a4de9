#pragma once

#include "platform/cloud/client/Channel.h"
#include "platform/cloud/client/StoredSession.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

namespace tessivar {

class Clock;

// What the three clients share: it signs requests with the session's token, matches answers to them and
// gives up on those that take too long. It belongs to the runtime that is current when it is made.
class Caller : public Owner {
public:
    static constexpr double TimeoutSeconds = 15;

    using AnswerHandler = std::function<void(ReplyBody)>;

    Caller(std::unique_ptr<Channel> channel, std::string sessionFile);

    // Gives the request's id. `onAnswer` is called exactly once, in a later frame.
    std::uint32_t Send(RequestBody body, AnswerHandler onAnswer = {});

    // The answer must be a `T`, or `reply::Done` for `void`; any other fails the task with `CloudError`.
    template <class T>
    Task<T> Call(RequestBody body) {
        const TaskSource<T> source;
        Send(std::move(body), [source](ReplyBody answer) {
            auto* result = std::get_if<std::conditional_t<std::is_void_v<T>, reply::Done, T>>(&answer);
            if (!result)
                source.SetException(ErrorIn(answer));
            else if constexpr (std::is_void_v<T>)
                source.SetResult();
            else
                source.SetResult(std::move(*result));
        });
        return source.GetTask();
    }

    StoredSession session;

    // The service answered a call signed with the stored session as if nobody were signed in.
    Event<> OnSessionRefused;
    Event<> OnConnectionLost;
    // With the id of the request that attached the listener.
    Event<std::uint32_t, const DocumentSnapshot&> OnDocumentChanged;

private:
    struct Pending {
        AnswerHandler onAnswer;
        std::string token;
        std::uint64_t frame = 0;
        double deadline = 0;
    };

    static std::exception_ptr ErrorIn(const ReplyBody& answer);

    void TakeArrivals();
    bool IsTooEarly(const Arrival& arrival) const;
    void Receive(Reply reply);
    void FailOverdue();

    const Clock& clock;
    std::shared_ptr<Inbox> inbox;
    std::unique_ptr<Channel> channel;
    std::map<std::uint32_t, Pending> pending;
    std::uint32_t lastId = 0;
};

} // namespace tessivar
