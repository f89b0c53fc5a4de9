/*
 * Carries a session's frames over a WebSocket that lives on the network thread, while the main
 * thread holds the link. RemoteLink posts its uses of the socket to the network loop, and what
 * comes in is gathered in an Arrivals object that both threads share under a mutex. Receive takes
 * the frames out one at a time, and the reason for an end shows only when none is left. The
 * connection opens with the token, so the constructor posts that work before any frame can be
 * posted, and the loop must keep that order.
 */
#include "platform/cloud/remote/RemoteLinks.h"

#include "platform/cloud/client/AuthClient.h"
#include "platform/cloud/protocol/Route.h"
#include "platform/cloud/remote/NetworkThread.h"
#include "platform/realtime/RelayFrame.h"
#include "platform/runtime/Dispatcher.h"

#include <deque>
#include <mutex>

namespace tessivar {
namespace {

constexpr SocketLimits Limits{.messageBytes = MaxLinkFrameSize + RelayFrameHeaderSize,
                              .sendQueueBytes = 8 * MaxLinkFrameSize};
constexpr std::size_t MaxUnreadBytes = 64 * MaxLinkFrameSize;
constexpr std::chrono::seconds JoinTime{12};

// The server's close code is looked at before the cause, since it says more. A connection closed
// with TryAgainLater gives MaxCcuReached whatever its cause, and an end without one of the three
// codes is judged by how it came about.
ShutdownReason ReasonFor(const SocketEnd& end) {
    if (end.code == CloseCode::OtherVersion) return ShutdownReason::IncompatibleVersion;
    if (end.code == CloseCode::BrokeProtocol) return ShutdownReason::ProtocolError;
    if (end.code == CloseCode::TryAgainLater) return ShutdownReason::MaxCcuReached;
    if (end.cause == SocketEnd::Cause::NeverOpened) return ShutdownReason::NoServer;
    return end.cause == SocketEnd::Cause::FellSilent ? ShutdownReason::ConnectionTimeout
                                                     : ShutdownReason::ConnectionLost;
}

// What has arrived on one link. The network thread fills it and the main thread empties it.
class Arrivals final : public SocketHandler {
public:
    std::optional<std::vector<std::uint8_t>> Take() {
        const std::lock_guard lock(mutex);
        if (frames.empty()) return std::nullopt;
        auto frame = std::move(frames.front());
        frames.pop_front();
        // Keeps unreadBytes equal to the summed size of the waiting frames, which OnMessage relies
        // on for its limit.
        unreadBytes -= frame.size();
        return frame;
    }

    // Kept back while frames wait, or the last of them could arrive between a look for one and this.
    std::optional<ShutdownReason> Failure() const {
        const std::lock_guard lock(mutex);
        return frames.empty() ? failure : std::nullopt;
    }

    // For the network thread only.
    std::weak_ptr<WebSocket> socket;

private:
    void OnMessage(std::string_view message) override {
        const std::lock_guard lock(mutex);
        frames.emplace_back(message.begin(), message.end());
        unreadBytes += message.size();
        // A reader that falls too far behind loses the connection, so the queue cannot grow
        // without end. Exactly MaxUnreadBytes is still accepted.
        if (unreadBytes > MaxUnreadBytes) socket.lock()->Abort();
        // The first message proves that the join went through, and an empty `joining` also
        // switches off the deadline in OnTick.
        joining.reset();
    }

    void OnTick() override {
        if (joining && std::chrono::steady_clock::now() > joinDeadline) socket.lock()->Abort();
    }

    void OnEnded(const SocketEnd& end) override {
        const std::lock_guard lock(mutex);
        failure = ReasonFor(end);
        joining.reset();
    }

    // Begun on the thread that creates the link, and held until the first message or the end.
    // After that only the network thread touches it, so OnTick reads it without the mutex.
    Dispatcher::Work joining = Dispatcher::Current().BeginWork();
    std::chrono::steady_clock::time_point joinDeadline = std::chrono::steady_clock::now() + JoinTime;
    mutable std::mutex mutex;
    std::deque<std::vector<std::uint8_t>> frames;
    std::size_t unreadBytes = 0;
    std::optional<ShutdownReason> failure;
};

// The first message on the connection is the player's token; all others are frames.
class RemoteLink final : public SessionLink {
public:
    RemoteLink(std::shared_ptr<NetworkThread> thread, const ServerUrl& server, const std::string& sessionName,
               const std::string& token)
        : network(std::move(thread)) {
        // The work may run after the constructor has returned, so it holds its own copies of the
        // texts and a share of the arrivals.
        network->loop.Post([&loop = network->loop, arrivals = arrivals, server, sessionName, token] {
            arrivals->socket = loop.Connect(server, Route::RelayTarget(sessionName), Limits, arrivals);
            arrivals->socket.lock()->Send(token);
        });
    }

    ~RemoteLink() override {
        WithSocket([](WebSocket& socket) { socket.Close(CloseCode::Normal); });
    }

    void Send(std::span<const std::uint8_t> frame) override {
        WithSocket(
            [message = std::string(frame.begin(), frame.end())](WebSocket& socket) { socket.Send(message); });
    }

    std::optional<std::vector<std::uint8_t>> Receive() override { return arrivals->Take(); }
    std::optional<ShutdownReason> Failure() const override { return arrivals->Failure(); }

private:
    // Posts work that shares the arrivals and not the link itself, so the close posted by the
    // destructor can still run when the link is gone. If the socket no longer exists, the work is
    // dropped silently.
    template <class Use>
    void WithSocket(Use use) {
        network->loop.Post([arrivals = arrivals, use = std::move(use)] {
            if (const auto socket = arrivals->socket.lock()) use(*socket);
        });
    }

    std::shared_ptr<NetworkThread> network;
    std::shared_ptr<Arrivals> arrivals = std::make_shared<Arrivals>();
};

} // namespace

RemoteLinks::RemoteLinks(std::shared_ptr<NetworkThread> network, ServerUrl server, const AuthClient& auth)
    : network(std::move(network)), server(std::move(server)), auth(auth) {}

std::unique_ptr<SessionLink> RemoteLinks::Open(const std::string& sessionName) {
    return std::make_unique<RemoteLink>(network, server, sessionName, auth.Token());
}

} // namespace tessivar
