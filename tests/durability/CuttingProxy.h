#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace tessivar {

// Stands between a game and its server on the loopback interface and passes the bytes on, until it is told
// to let the game's requests through but keep the server's answers from it, and then to cut the game off:
// what a train does when it enters a tunnel. Connections made after a cut are passed on as before.
class CuttingProxy {
public:
    explicit CuttingProxy(std::uint16_t serverPort);
    ~CuttingProxy();

    std::uint16_t Port() const { return port; }

    // From now on the server's answers are dropped; the requests still arrive.
    void SilenceAnswers() { silent = true; }
    // Closes every connection, and passes later ones on in full.
    void Cut() { cutWanted = true; }

private:
    void Run();

    std::uint16_t serverPort;
    int listener = -1;
    std::uint16_t port = 0;
    std::atomic<bool> silent{false}, cutWanted{false}, stopping{false};
    std::thread thread;
};

} // namespace tessivar
