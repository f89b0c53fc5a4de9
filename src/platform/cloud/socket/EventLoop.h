#pragma once

#include "platform/cloud/socket/ServerUrl.h"
#include "platform/cloud/socket/WebSocket.h"

#include <chrono>
#include <functional>
#include <memory>

namespace tessivar {

struct LoopState;

// Serves any number of WebSockets on the one thread that runs it. Only `Post` may be called from another.
class EventLoop {
public:
    // Is given each accepted socket with the path that it asked for. Without a handler it is to close the
    // socket.
    using Acceptor = std::function<std::shared_ptr<SocketHandler>(const std::shared_ptr<WebSocket>&,
                                                                  std::string_view target)>;

    // What the sockets of a loop may hold in all. A listener's socket beyond a connection limit is closed
    // with `CloseCode::TryAgainLater`, and beyond that by as many again, it is closed unheard.
    struct Limits {
        std::size_t connections = SIZE_MAX / 2;
        std::size_t connectionsPerAddress = SIZE_MAX;
        std::size_t refusalsHeard = 1000;
        std::size_t sendBytes = SIZE_MAX; // waiting to be sent, on all sockets together
        // A proxy whose connections are counted as those of the address that it names in X-Forwarded-For.
        std::string trustedProxy;
        // Hears now and then of the addresses that the limits turned away.
        std::function<void(const std::string&)> tellOperator;
    };

    EventLoop();
    ~EventLoop();

    void SetLimits(const Limits& limits);

    // Returns after `Shutdown`, once every socket has ended.
    void Run();
    // Waits for one thing to do, and does it.
    void RunOne();
    // The same, waiting no longer than `limit`; false when there was nothing to do.
    bool RunOneFor(std::chrono::milliseconds limit);

    void Post(std::function<void()> call);
    // Calls `call` on the loop's thread once `delay` has passed.
    void PostAfter(std::chrono::milliseconds delay, std::function<void()> call);

    // Accepts no more sockets.
    void StopListening();

    // Stops accepting and closes every socket in good order.
    void Shutdown();

    // Makes SIGTERM and SIGINT call `handler` and not end the process.
    void OnTermination(std::function<void()> handler);

    // Gives the address with the port that was chosen for 0. Throws `std::runtime_error` when it is not
    // free.
    HostAndPort Listen(const HostAndPort& address, Acceptor acceptor);

    // For "wss", the server's certificate must be valid for its name and trusted by the system. A plain
    // connection may be made from a chosen local address.
    std::weak_ptr<WebSocket> Connect(const ServerUrl& server, std::string_view target,
                                     const SocketLimits& limits, std::shared_ptr<SocketHandler> handler,
                                     const std::string& fromAddress = {});

private:
    std::unique_ptr<LoopState> state;
};

} // namespace tessivar
