#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/realtime/SessionLink.h"

namespace tessivar {

// A relay and its links inside one process, on a clock of its own. Register it as the `SessionLinkFactory` of
// each runtime that is to take part, and call `Advance` once for each round of frames. Links may outlive it.
class MemoryNetwork : public SessionLinkFactory {
public:
    explicit MemoryNetwork(double delaySeconds = 0, std::size_t maxPlayers = 10'000);

    std::unique_ptr<SessionLink> Open(const std::string& sessionName) override;

    // The time from one peer to the other, for frames sent from now on. Order is kept.
    void SetDelay(double seconds);
    void Advance(double seconds);

    // Cuts the link that was opened n-th, from 0: its peer is disconnected, and the other sees it leave.
    void Sever(std::size_t linkIndex, ShutdownReason reason = ShutdownReason::ConnectionLost);

    // Changes each frame that the relay hands to the link opened n-th, from now on, as anyone on the path
    // could; a frame left empty is dropped. An empty function stops it.
    using FrameRewriter = std::function<void(std::vector<std::uint8_t>& frame)>;
    void RewriteFramesTo(std::size_t linkIndex, FrameRewriter rewrite);

    // No frame is under way or waiting to be received.
    bool IsIdle() const;

private:
    struct Hub;
    class Link;

    std::shared_ptr<Hub> hub;
};

} // namespace tessivar
