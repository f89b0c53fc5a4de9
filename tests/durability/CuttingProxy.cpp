#include "CuttingProxy.h"

#include <poll.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "support/server/LoopbackProxy.h"

namespace tessivar {
namespace {

struct Link {
    int game;
    int server;
};

} // namespace

CuttingProxy::CuttingProxy(std::uint16_t serverPort) : serverPort(serverPort) {
    std::tie(listener, port) = ListenOnLoopback();
    thread = std::thread([this] { Run(); });
}

CuttingProxy::~CuttingProxy() {
    stopping = true;
    thread.join();
    close(listener);
}

void CuttingProxy::EnterTunnel(std::chrono::milliseconds length) {
    silent = true;
    cutAt = std::chrono::steady_clock::now() + length;
}

void CuttingProxy::Run() {
    std::vector<Link> links;
    const auto drop = [](const Link& link) {
        close(link.game);
        close(link.server);
    };
    while (!stopping) {
        if (std::chrono::steady_clock::now() >= cutAt.load()) {
            cutAt = std::chrono::steady_clock::time_point::max();
            for (const Link& link : links)
                drop(link);
            links.clear();
            silent = false;
        }
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        for (const Link& link : links) {
            watched.push_back({link.game, POLLIN, 0});
            watched.push_back({link.server, POLLIN, 0});
        }
        if (poll(watched.data(), watched.size(), 20) <= 0) continue;

        std::vector<Link> kept;
        for (std::size_t i = 0; i < links.size(); ++i) {
            bool alive = true;
            for (const bool fromGame : {true, false}) {
                if (!alive ||
                    !(watched[1 + 2 * i + (fromGame ? 0 : 1)].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char bytes[1 << 16];
                const ssize_t size = read(fromGame ? links[i].game : links[i].server, bytes, sizeof bytes);
                if (size <= 0)
                    alive = false;
                else if (fromGame || !silent)
                    alive = WriteAll(fromGame ? links[i].server : links[i].game, bytes,
                                     static_cast<std::size_t>(size));
            }
            if (alive)
                kept.push_back(links[i]);
            else
                drop(links[i]);
        }
        if (watched[0].revents & POLLIN) {
            if (const auto accepted = AcceptAndConnect(listener, serverPort))
                kept.push_back({accepted->first, accepted->second});
        }
        links = std::move(kept);
    }
    for (const Link& link : links)
        drop(link);
}

} // namespace tessivar
