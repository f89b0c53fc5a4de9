/*
 * Seats a player at the relay and then passes their frames on. The first message is a token that
 * the service turns into an account; a named session also needs the player's queue entry to match.
 * `OnReply` tells these steps apart by the type of the reply's body, and each refusal sends a
 * frame with its reason before the socket closes.
 */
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
        // Until the player is seated, a message is read as a token, so the socket stays paused
        // while the service is asked.
        socket->SetPaused(true);
        token = message;
        // The id can be 0 each time, as the next request is sent only after the reply to the last.
        Submit({0, token, request::GetAccount()});
    } else if (!server.relay.Forward(
                   *this, {reinterpret_cast<const std::uint8_t*>(message.data()), message.size()})) {
        socket->Close(CloseCode::BrokeProtocol, "The frame is empty or too long");
    }
}

void RelayConnection::OnReply(const Reply& reply) {
    if (const auto* failure = std::get_if<reply::Failure>(&reply.body))
        return Refuse(failure->code == CloudErrorCode::Unauthenticated ? ShutdownReason::NotSignedIn
                                                                       : ShutdownReason::NoServer);
    if (const auto* user = std::get_if<CloudUser>(&reply.body)) {
        userId = user->id;
        if (sessionName.empty()) return Seat();
        return Submit({0, token, request::GetDocument{Collection("matchmaking_queue").Document(userId)}});
    }
    const auto* entry = std::get_if<DocumentSnapshot>(&reply.body);
    // Both fields must agree: an entry that is matched into session "a" does not open session "b",
    // and a missing entry opens none.
    const bool isInvited =
        entry && (*entry)["status"] == "matched" && (*entry)["sessionName"] == Value(sessionName);
    if (!isInvited) return Refuse(ShutdownReason::NotInvited);
    Seat();
}

void RelayConnection::Seat() {
    isSeated = server.relay.Join(*this, sessionName, userId);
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
    // The body is a single byte, the number of the reason.
    RelayFrame{RelayFrame::Kind::Refusal, PlayerRef::None(), body}.WriteTo(frame);
    Deliver(frame);
    socket->Close(CloseCode::Normal);
}

} // namespace tessivar
