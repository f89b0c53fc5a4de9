/*
 * Relays bytes between game and server on a thread of its own, which runs from construction until
 * the destructor stops and joins it. EnterTunnel merely sets two atomics; the relay thread acts on
 * them, so the links are closed by the thread that uses them.
 */
#include "CuttingProxy.h"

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
    RunProxy<Link>(
        listener, serverPort, stopping,
        [this](Link& link, bool fromGame, std::span<const std::uint8_t> bytes) {
            // A dropped answer yields true, just as a successful write does.
            return (!fromGame && silent) ||
                   WriteAll(fromGame ? link.server : link.game, bytes.data(), bytes.size());
        },
        [this](std::vector<Link>& links) {
            if (std::chrono::steady_clock::now() < cutAt.load()) return;
            // Disarms the cut until the next EnterTunnel.
            cutAt = std::chrono::steady_clock::time_point::max();
            for (const Link& link : links) {
                close(link.game);
                close(link.server);
            }
            links.clear();
            // Cleared only after the old links are gone, so no late answer slips through them.
            silent = false;
        });
}

} // namespace tessivar
