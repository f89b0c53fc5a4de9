#include "server/RelayConnection.h"

#include "platform/realtime/RelayFrame.h"
#include "platform/realtime/SessionLink.h"
#include "server/Server.h"

namespace tessivar {
namespace {

constexpr SocketLimits Limits{.messageBytes = MaxLinkFrameSize,
                              .sendQueueBytes = 8 * MaxLinkFrameSize,
                              .silence = std::chrono::seconds(8)};

} // namespace

RelayConnection::RelayConnection(Server& server, const std::shared_ptr<WebSocket>& socket,
                                 std::string sessionName)
    : Connection(server, socket), sessionName(std::move(sessionName)) {
    socket->SetLimits(Limits);
}

void RelayConnection::OnMessage(std::string_view message) {
    if (!isSeated) {
        socket->SetPaused(true);
        Submit({0, std::string(message), request::GetAccount()});
    } else if (!server.relay.Forward(
                   *this, {reinterpret_cast<const std::uint8_t*>(message.data()), message.size()})) {
        socket->Close(CloseCode::BrokeProtocol);
    }
}

void RelayConnection::OnReply(const Reply& reply) {
    if (const auto* failure = std::get_if<reply::Failure>(&reply.body))
        return Refuse(failure->code == CloudErrorCode::Unauthenticated ? ShutdownReason::NotSignedIn
                                                                       : ShutdownReason::NoServer);
    isSeated = server.relay.Join(*this, sessionName);
    if (isSeated)
        socket->SetPaused(false);
    else
        socket->Close(CloseCode::Normal);
}

void RelayConnection::OnTick() {
    if (IsSignInOverdue()) Refuse(ShutdownReason::NotSignedIn);
}

void RelayConnection::OnDisconnected() {
    server.relay.Leave(*this);
}

void RelayConnection::Deliver(std::span<const std::uint8_t> frame) {
    socket->Send({reinterpret_cast<const char*>(frame.data()), frame.size()});
}

void RelayConnection::Refuse(ShutdownReason reason) {
    const std::uint8_t body[] = {static_cast<std::uint8_t>(reason)};
    std::vector<std::uint8_t> frame;
    RelayFrame{RelayFrame::Kind::Refusal, PlayerRef::None(), body}.WriteTo(frame);
    Deliver(frame);
    socket->Close(CloseCode::Normal);
}

} // namespace tessivar
