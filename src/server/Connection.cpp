#include "server/Connection.h"

#include "platform/cloud/service/CloudService.h"
#include "server/Server.h"

namespace tessivar {

void Connection::Submit(Request request) {
    if (auto* service = server.Service())
        service->Submit(shared_from_this(), std::move(request), std::chrono::system_clock::now());
}

bool Connection::IsSignInOverdue() const {
    return !HasSignedIn() && std::chrono::steady_clock::now() - openedAt > TimeToSignIn;
}

void Connection::Deliver(Reply reply) {
    server.loop.Post([self = shared_from_this(), reply = std::move(reply)] {
        if (self->socket) self->OnReply(reply);
    });
}

void Connection::OnEnded(const SocketEnd&) {
    OnDisconnected();
    socket.reset();
}

} // namespace tessivar
