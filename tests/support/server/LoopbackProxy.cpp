/*
 * Supplies the sockets of a proxy: a listener, then for a waiting client the accepted socket
 * paired with a new connection to the server's port. The caller owns the descriptors it is given
 * and must close them.
 */
#include "LoopbackProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tessivar {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

std::pair<int, std::uint16_t> ListenOnLoopback() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose; getsockname then writes the chosen port into `address`.
    auto address = Loopback(0);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("The proxy cannot listen");
    return {listener, ntohs(address.sin_port)};
}

std::optional<std::pair<int, int>> AcceptAndConnect(int listener, std::uint16_t port) {
    // This blocks until somebody connects, so RunProxy calls it only once poll has reported the
    // listener.
    const int accepted = accept(listener, nullptr, nullptr);
    const int connected = socket(AF_INET, SOCK_STREAM, 0);
    const auto address = Loopback(port);
    if (accepted >= 0 && connected >= 0 &&
        connect(connected, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return std::pair{accepted, connected};
    close(accepted);
    close(connected);
    return std::nullopt;
}

bool WriteAll(int socket, const void* bytes, std::size_t size) {
    const auto* next = static_cast<const char*>(bytes);
    while (size > 0) {
        // send may take just a part: after 600 of 1000 bytes, the next round offers 400.
        // MSG_NOSIGNAL makes a lost peer an error instead of a deadly SIGPIPE.
        const ssize_t written = send(socket, next, size, MSG_NOSIGNAL);
        if (written <= 0) return false;
        next += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace tessivar
