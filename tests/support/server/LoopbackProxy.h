#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace tessivar {

// The plumbing of the tests' proxies that stand between a game and a server on the loopback interface.

// A socket listening on a free port of the loopback interface, and that port. Throws when there is none.
std::pair<int, std::uint16_t> ListenOnLoopback();

// Accepts a connection on `listener` and opens one to `port` for it: both sockets, or nothing.
std::optional<std::pair<int, int>> AcceptAndConnect(int listener, std::uint16_t port);

// Writes all of it, or gives up on a connection that has gone.
bool WriteAll(int socket, const void* bytes, std::size_t size);

} // namespace tessivar
