#pragma once

#include "platform/realtime/Relay.h"
#include "platform/realtime/ShutdownReason.h"
#include "server/Connection.h"

namespace tessivar {

// A player at the relay. The first message is their token, and each later one a frame for the other player.
// A named session seats only a player whose queue entry was paired into it; a nameless one, anybody.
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

    void Seat();

    std::string sessionName;
    std::string token;
    std::string userId; // known once the account has been looked up
    bool isSeated = false;
};

} // namespace tessivar
