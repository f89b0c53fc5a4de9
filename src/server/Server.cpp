/*
 * Owns the event loop, the relay, the admission and the service, and picks a handler for each new
 * socket by the route it asked for.
 */
#include "server/Server.h"

#include "platform/cloud/protocol/Route.h"
#include "platform/cloud/service/CloudService.h"
#include "server/RelayConnection.h"
#include "server/ServiceConnection.h"

namespace tessivar {

Server::Server(std::unique_ptr<CloudService> service, const ServerLimits& limits)
    : relay(limits.relayPlayers), admission(limits.requestsPerAddress), service(std::move(service)) {
    loop.SetLimits(limits.loop);
}

// Defined here because `CloudService` is only declared in the header. The service is the last
// member and so is destroyed first, while the loop still exists.
Server::~Server() = default;

HostAndPort Server::Listen(const HostAndPort& address) {
    return loop.Listen(address, std::bind_front(&Server::Accept, this));
}

std::shared_ptr<SocketHandler> Server::Accept(const std::shared_ptr<WebSocket>& socket,
                                              std::string_view target) {
    auto route = Route::Parse(target);
    if (route.kind == Route::Kind::Service) return std::make_shared<ServiceConnection>(*this, socket);
    if (route.kind == Route::Kind::Relay)
        return std::make_shared<RelayConnection>(*this, socket, std::move(route.sessionName));
    socket->Close(route.kind == Route::Kind::OtherVersion ? CloseCode::OtherVersion
                                                          : CloseCode::BrokeProtocol);
    return nullptr;
}

void Server::ReleaseQuery(const std::string& address) {
    // An address is dropped when its count falls from 1 to 0, so the map does not grow with every
    // address ever seen.
    if (const auto count = queriesAt.find(address); count != queriesAt.end() && --count->second == 0)
        queriesAt.erase(count);
}

// What clients sent before they heard of the stop is still read for a moment, and refused in words.
void Server::Stop() {
    constexpr std::chrono::milliseconds Grace{500};
    loop.StopListening();
    // From here `Service()` is null and connections refuse new requests themselves, for which the
    // loop must run on until the grace is over.
    service.reset();
    loop.PostAfter(Grace, [this] { loop.Shutdown(); });
}

} // namespace tessivar
