#pragma once

#include "platform/cloud/socket/EventLoop.h"
#include "platform/realtime/Relay.h"
#include "server/Admission.h"

#include <unordered_map>

namespace tessivar {

class CloudService;

// What one server takes on, beyond which it refuses with a reason.
struct ServerLimits {
    EventLoop::Limits loop{.connections = 20'000, .connectionsPerAddress = 256, .sendBytes = 256u << 20};
    std::size_t relayPlayers = 10'000;
    // Requests of one address that the service holds at once; the others wait their turn.
    std::size_t requestsPerAddress = 16;
};

// The service and the relay behind one port. All sockets and the relay run on the thread of `loop`.
class Server {
public:
    explicit Server(std::unique_ptr<CloudService> service, const ServerLimits& limits = {});
    ~Server();

    // Gives the address with the port that was chosen for 0.
    HostAndPort Listen(const HostAndPort& address);

    // The handler for a socket that asked for `target`; null when the socket has been turned away.
    std::shared_ptr<SocketHandler> Accept(const std::shared_ptr<WebSocket>& socket, std::string_view target);

    // Stops accepting, answers the requests that have been read (those read later with a refusal), then
    // closes all connections, after which `loop.Run` returns.
    void Stop();

    // Null once the server is stopping.
    CloudService* Service() const { return service.get(); }

    // Queries under way for each address, which `ServiceConnection` keeps.
    static constexpr std::size_t MaxQueriesPerAddress = 16;
    std::unordered_map<std::string, std::size_t> queriesAt;
    void ReleaseQuery(const std::string& address);

    EventLoop loop;
    Relay relay;
    Admission admission;

private:
    std::unique_ptr<CloudService> service;
};

} // namespace tessivar
