#pragma once

#include "platform/realtime/Relay.h"
#include "platform/realtime/ShutdownReason.h"
#include "server/Connection.h"

namespace tessivar {

// A player at the relay. The first message is their token, and each later one a frame for the other player.
class RelayConnection final : public Connection, private RelayPeer {
public:
    RelayConnection(Server& server, const std::shared_ptr<WebSocket>& socket, std::string sessionName);

private:
    void OnMessage(std::string_view message) override;
    void OnReply(const Reply& reply) override;
    void OnTick() override;
    void OnDisconnected() override;
    void Deliver(std::span<const std::uint8_t> frame) override;
    void Refuse(ShutdownReason reason);

    std::string sessionName;
    bool isSeated = false;
};

} // namespace tessivar
