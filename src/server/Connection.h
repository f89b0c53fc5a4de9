#pragma once

#include "platform/cloud/service/ServiceClient.h"
#include "platform/cloud/socket/WebSocket.h"

#include <memory>

namespace tessivar {

class Server;

// One client's socket at the server, with a way to ask the service on its behalf.
class Connection : public SocketHandler,
                   public ServiceClient,
                   public std::enable_shared_from_this<Connection> {
public:
    static constexpr std::chrono::seconds TimeToSignIn{15};

    Connection(Server& server, const std::shared_ptr<WebSocket>& socket) : server(server), socket(socket) {
        address = socket->RemoteAddress();
    }

protected:
    // The request goes to the service once the address has room there (see `Admission`).
    void Submit(Request request);
    // The service has answered one of this connection's requests, which makes room for the next.
    void Answered();
    bool IsSignInOverdue() const;

    // Called on the server's thread, while the socket lasts.
    virtual void OnReply(const Reply& reply) = 0;
    virtual void OnDisconnected() {}

    Server& server;
    std::shared_ptr<WebSocket> socket; // null once it has ended

private:
    bool Enter(Request request);
    void Deliver(Reply reply) final;
    void OnEnded(const SocketEnd&) final;

    std::chrono::steady_clock::time_point openedAt = std::chrono::steady_clock::now();
};

} // namespace tessivar
