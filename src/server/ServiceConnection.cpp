#include "server/ServiceConnection.h"

#include "platform/cloud/protocol/Codec.h"

namespace tessivar {
namespace {

constexpr SocketLimits Limits{.messageBytes = MaxRequestBytes,
                              .sendQueueBytes = 2 * MaxReplyBytes,
                              .silence = std::chrono::seconds(60)};

// Further requests stay unread meanwhile, so that one client cannot fill the service's queue.
constexpr int MaxUnanswered = 16;

} // namespace

ServiceConnection::ServiceConnection(Server& server, const std::shared_ptr<WebSocket>& socket)
    : Connection(server, socket) {
    socket->SetLimits(Limits);
}

void ServiceConnection::OnMessage(std::string_view message) {
    auto request = DecodeRequest(message);
    if (!request) return socket->Close(CloseCode::BrokeProtocol, "The request could not be read");
    ++unanswered;
    Submit(std::move(*request));
    UpdateFlow();
}

void ServiceConnection::OnReply(const Reply& reply) {
    socket->Send(EncodeReply(reply));
    if (reply.IsAnswer()) --unanswered;
    UpdateFlow();
}

void ServiceConnection::OnTick() {
    UpdateFlow();
}

// A client that is late to sign in still gets the answers it is owed, one of which may sign it in.
void ServiceConnection::UpdateFlow() {
    const bool isOverdue = IsSignInOverdue();
    if (isOverdue && unanswered == 0) socket->Close(CloseCode::Normal);
    socket->SetPaused(isOverdue || unanswered >= MaxUnanswered);
}

} // namespace tessivar
