#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessivar {

// Stands between games and their server on the loopback interface and passes the bytes on, but opens the
// WebSocket frames that the relay sends to the guest of a session: the body of each that carries the
// master's packet goes through `Rewrite` on the way, and is framed anew with its new length. The relay's
// welcome names the receiver and the master, so the proxy knows the guest's link by itself.
class RewritingProxy {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Rewrite = std::function<void(Bytes& packet)>;

    explicit RewritingProxy(std::uint16_t serverPort);
    ~RewritingProxy();

    std::uint16_t Port() const { return port; }

    // Replaces what is done to the master's packets from now on; nothing, at first.
    void SetRewrite(Rewrite rewrite);
    // How many of the master's packets have reached a guest through the proxy.
    int MastersPackets() const { return mastersPackets; }

private:
    struct Link;
    void Run();
    // Passes on whatever whole frames `link` has received from the server.
    bool PassServersBytes(Link& link);
    void RewriteFrame(Link& link, Bytes& payload);

    std::uint16_t serverPort;
    int listener = -1;
    std::uint16_t port = 0;
    std::mutex mutex;
    Rewrite rewrite;
    std::atomic<int> mastersPackets{0};
    std::atomic<bool> stopping{false};
    std::thread thread;
};

} // namespace tessivar
