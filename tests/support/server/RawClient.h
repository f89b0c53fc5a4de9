#pragma once

#include "platform/cloud/protocol/Messages.h"
#include "platform/cloud/socket/EventLoop.h"

namespace tessivar {

// A bare connection to a server, for saying what the game's client never would, or saying it much faster.
// The waiting calls run `loop` on the caller's thread.
class RawClient {
public:
    // `fromAddress` is a local address to connect from, such as another of the loopback's.
    RawClient(EventLoop& loop, const ServerUrl& server, const std::string& target,
              const std::string& fromAddress = {});
    RawClient(const RawClient&) = delete;
    ~RawClient();

    void Send(std::string message);
    void StopReading();

    // The next message. Throws when the connection ends first, and after 30 s.
    std::string Receive();
    SocketEnd AwaitEnd();
    bool HasEnded() const;

    // Sends a request and waits for the next reply.
    ReplyBody Ask(const std::string& token, RequestBody body);
    reply::Session SignIn();

    // From now on, messages go to `onMessage` as they arrive.
    void OnEachMessage(std::function<void(std::string_view)> onMessage);

private:
    struct Handler;

    // Runs the loop until `done` holds; throws after 30 s.
    void RunUntil(const std::function<bool()>& done, std::string_view what);

    EventLoop& loop;
    std::shared_ptr<Handler> handler;
    std::weak_ptr<WebSocket> socket;
};

} // namespace tessivar
