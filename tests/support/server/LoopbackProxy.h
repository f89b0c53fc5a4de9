#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <poll.h>
#include <span>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessivar {

// The plumbing of the tests' proxies that stand between a game and a server on the loopback interface.

// A socket listening on a free port of the loopback interface, and that port. Throws when there is none.
std::pair<int, std::uint16_t> ListenOnLoopback();

// Accepts a connection on `listener` and opens one to `port` for it: both sockets, or nothing.
std::optional<std::pair<int, int>> AcceptAndConnect(int listener, std::uint16_t port);

// Writes all of it, or gives up on a connection that has gone.
bool WriteAll(int socket, const void* bytes, std::size_t size);

// The loop of a proxy's thread, until `stopping`: takes each new link from `listener` to `port`, and hands
// what arrives on it to `pass`, which says whether the link lives on. A `Link` is made of its sockets `game`
// and `server`. `beforeEachWait` may close and drop links.
template <class Link>
void RunProxy(int listener, std::uint16_t port, const std::atomic<bool>& stopping,
              const std::function<bool(Link&, bool fromGame, std::span<const std::uint8_t>)>& pass,
              const std::function<void(std::vector<Link>&)>& beforeEachWait = {}) {
    std::vector<Link> links;
    const auto drop = [](const Link& link) {
        close(link.game);
        close(link.server);
    };
    while (!stopping) {
        if (beforeEachWait) beforeEachWait(links);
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
                std::uint8_t bytes[1 << 16];
                const ssize_t size = read(fromGame ? links[i].game : links[i].server, bytes, sizeof bytes);
                alive =
                    size > 0 && pass(links[i], fromGame, std::span(bytes, static_cast<std::size_t>(size)));
            }
            if (alive)
                kept.push_back(std::move(links[i]));
            else
                drop(links[i]);
        }
        if (watched[0].revents & POLLIN) {
            if (const auto accepted = AcceptAndConnect(listener, port))
                kept.push_back(Link{accepted->first, accepted->second});
        }
        links = std::move(kept);
    }
    for (const Link& link : links)
        drop(link);
}

} // namespace tessivar
