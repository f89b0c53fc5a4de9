#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessivar {

// The reason that goes to the other end with an orderly close.
enum class CloseCode : std::uint16_t {
    None = 0,
    Normal = 1000,
    GoingAway = 1001,
    BrokeProtocol = 1008,
    TryAgainLater = 1013, // the server holds as many connections as it may, from that address or in all
    OtherVersion = 4000,
};

struct SocketEnd {
    enum class Cause { NeverOpened, FellSilent, Broke, Closed };

    Cause cause = Cause::Broke;
    CloseCode code = CloseCode::None; // as sent by the other end
    std::string detail;               // the other end's reason when it gave one, or what went wrong
};

// Going beyond any of these ends the connection. A quiet peer is pinged well before its time is up.
struct SocketLimits {
    std::size_t messageBytes = 1024;
    std::size_t sendQueueBytes = 1024;
    std::chrono::seconds silence{8};
};

// A connection that carries whole binary messages. It is used on its `EventLoop`'s thread only, and no call
// blocks or calls the handler back. Once it is closing, calls do nothing.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    virtual void SetLimits(const SocketLimits& limits) = 0;

    // The other end's IP address, as text; empty until the connection is open.
    virtual const std::string& RemoteAddress() const = 0;

    // May be called while the connection is still being made.
    virtual void Send(std::string message) = 0;

    // A paused socket delivers no further message, which in time holds the sender up.
    virtual void SetPaused(bool paused) = 0;

    // Closes once what was sent has gone out, or after a few seconds. `reason` goes with the code, in words.
    virtual void Close(CloseCode code, std::string reason = {}) = 0;
    virtual void Abort() = 0;
};

// What is told of a socket's events. The socket keeps it until it has called `OnEnded`, which it does once.
class SocketHandler {
public:
    virtual ~SocketHandler() = default;

    virtual void OnMessage(std::string_view message) = 0;
    virtual void OnEnded(const SocketEnd& end) = 0;

    // Called about twice a second.
    virtual void OnTick() {}
};

} // namespace tessivar
