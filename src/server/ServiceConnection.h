#pragma once

#include "server/Connection.h"

namespace tessivar {

// A client of the service: each message is a request.
class ServiceConnection final : public Connection {
public:
    ServiceConnection(Server& server, const std::shared_ptr<WebSocket>& socket);

private:
    void OnMessage(std::string_view message) override;
    void OnReply(const Reply& reply) override;
    void OnTick() override;
    void UpdateFlow();

    int unanswered = 0;
};

} // namespace tessivar
