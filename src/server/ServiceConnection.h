#pragma once

#include "server/Connection.h"

#include <set>

namespace tessivar {

// A client of the service: each message is a request.
class ServiceConnection final : public Connection {
public:
    ServiceConnection(Server& server, const std::shared_ptr<WebSocket>& socket);

private:
    void OnMessage(std::string_view message) override;
    void OnReply(const Reply& reply) override;
    bool TakesEncoded() const override { return true; }
    void DeliverEncoded(EncodedReply reply) override;
    void Answer(EncodedReply reply);
    void OnTick() override;
    void OnDisconnected() override;
    void UpdateFlow();

    int unanswered = 0;
    std::multiset<std::uint32_t> queries; // the ids of those under way, which count towards the address's
};

} // namespace tessivar
