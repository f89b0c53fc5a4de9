#pragma once

#include "platform/cloud/protocol/Messages.h"
#include "platform/runtime/Dispatcher.h"

#include <deque>
#include <map>
#include <mutex>

namespace tessivar {

// The connection is gone, and with it every listener that had been attached through it.
struct ConnectionLost {};

using Arrival = std::variant<Reply, ConnectionLost>;

// Carries what the service says from another thread to the main thread, and holds the virtual clock still
// while an answer is owed. Share it by `shared_ptr`.
class Inbox : public std::enable_shared_from_this<Inbox> {
public:
    explicit Inbox(Dispatcher dispatcher) : dispatcher(std::move(dispatcher)) {}

    // These three may be called on any thread.
    void ExpectAnswer(std::uint32_t requestId);
    void Deliver(Reply reply);
    void ReportConnectionLost();

    // Oldest first. For the main thread only.
    std::deque<Arrival> arrived;

private:
    void Post(Arrival arrival);

    Dispatcher dispatcher;
    std::mutex mutex;
    std::map<std::uint32_t, Dispatcher::Work> owed;
};

// A way to the service. It delivers exactly one answer to every request, if need be a failure of its own.
class Channel {
public:
    virtual ~Channel() = default;

    // Called once, before anything is sent.
    virtual void Open(std::shared_ptr<Inbox> inbox) = 0;

    // Never blocks. Requests reach the service in the order they were sent.
    virtual void Send(Request request) = 0;
};

} // namespace tessivar
