/*
 * Takes a client's requests through admission to the service, and brings the replies back to the
 * server's thread, where each answer frees a place for the address.
 */
#include "server/Connection.h"

#include "platform/cloud/service/CloudService.h"
#include "server/Server.h"

namespace tessivar {

void Connection::Submit(Request request) {
    // A waiting request holds the connection only weakly, so one whose client has left is dropped
    // when its turn comes.
    server.admission.Admit(address, [weak = weak_from_this(), request = std::move(request)]() mutable {
        const auto self = weak.lock();
        return self && self->socket && self->Enter(std::move(request));
    });
}

bool Connection::Enter(Request request) {
    if (auto* service = server.Service()) {
        service->Submit(shared_from_this(), std::move(request), std::chrono::system_clock::now());
        return true;
    }
    OnReply({request.id, reply::Failure{CloudErrorCode::NetworkFailed,
                                        "The server is stopping, and did not carry out the request"}});
    // Admission takes the place back itself on false, so `Answered` must not be called for this
    // request.
    return false;
}

void Connection::Answered() {
    server.admission.Release(address);
}

bool Connection::IsSignInOverdue() const {
    return !HasSignedIn() && std::chrono::steady_clock::now() - openedAt > TimeToSignIn;
}

void Connection::Deliver(Reply reply) {
    server.loop.Post([self = shared_from_this(), reply = std::move(reply)] {
        // The place is released even when the socket has ended, or the address would lose it for
        // good.
        if (reply.IsAnswer()) self->Answered();
        if (self->socket) self->OnReply(reply);
    });
}

void Connection::OnEnded(const SocketEnd&) {
    OnDisconnected();
    socket.reset();
}

} // namespace tessivar
