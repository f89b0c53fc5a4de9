#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace tessivar {

// Stands between a game and its server on the loopback interface and passes the bytes on, until it is told
// to let the game's requests through but keep the server's answers from it, and then to cut the game off:
// what a train does when it enters a tunnel. Connections made after a cut are passed on as before.
//
// The cut comes from the proxy's own clock. A game that owes an answer holds its frame until the answer or
// the connection's end arrives, so a test thread that drives the game could only cut it off once the game
// had given up waiting by itself.
class CuttingProxy {
public:
    explicit CuttingProxy(std::uint16_t serverPort);
    ~CuttingProxy();

    std::uint16_t Port() const { return port; }

    // From now on the server's answers are dropped while the requests still arrive; after `length` every
    // connection is closed, and later ones are passed on in full.
    void EnterTunnel(std::chrono::milliseconds length);

private:
    void Run();

    std::uint16_t serverPort;
    int listener = -1;
    std::uint16_t port = 0;
    std::atomic<bool> silent{false}, stopping{false};
    std::atomic<std::chrono::steady_clock::time_point> cutAt{std::chrono::steady_clock::time_point::max()};
    std::thread thread;
};

} // namespace tessivar
