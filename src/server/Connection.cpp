#include "server/Connection.h"

#include "platform/cloud/service/CloudService.h"
#include "server/Server.h"

namespace tessivar {

void Connection::Submit(Request request) {
    if (auto* service = server.Service())
        return service->Submit(shared_from_this(), std::move(request), std::chrono::system_clock::now());
    OnReply({request.id, reply::Failure{CloudErrorCode::NetworkFailed,
                                        "The server is stopping, and did not carry out the request"}});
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
