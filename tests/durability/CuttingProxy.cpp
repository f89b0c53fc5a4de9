#include "CuttingProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Writes all of it, or gives up on a connection that has gone.
bool WriteAll(int socket, const char* bytes, ssize_t size) {
    while (size > 0) {
        const ssize_t written = send(socket, bytes, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (written <= 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

struct Link {
    int game;
    int server;
};

} // namespace

CuttingProxy::CuttingProxy(std::uint16_t serverPort) : serverPort(serverPort) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    auto address = Loopback(0);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("The proxy cannot listen");
    port = ntohs(address.sin_port);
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
                    alive = WriteAll(fromGame ? links[i].server : links[i].game, bytes, size);
            }
            if (alive)
                kept.push_back(links[i]);
            else
                drop(links[i]);
        }
        if (watched[0].revents & POLLIN) {
            const int game = accept(listener, nullptr, nullptr);
            const int server = socket(AF_INET, SOCK_STREAM, 0);
            const auto address = Loopback(serverPort);
            if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                kept.push_back({game, server});
            else
                drop({game, server});
        }
        links = std::move(kept);
    }
    for (const Link& link : links)
        drop(link);
}

} // namespace tessivar
