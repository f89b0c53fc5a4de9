#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/realtime/ShutdownReason.h"

namespace tessivar {

// A peer never sends a longer frame; the relay's frames are at most `RelayFrameHeaderSize` longer.
inline constexpr std::size_t MaxLinkFrameSize = std::size_t{256} * 1024;

// One peer's ordered, reliable connection to a relay. It carries whole frames and knows nothing of their
// content. Opening a link joins the session and destroying it leaves, after what was sent has gone out.
// Nothing blocks.
class SessionLink {
public:
    virtual ~SessionLink() = default;

    virtual void Send(std::span<const std::uint8_t> frame) = 0;

    // The oldest frame that has arrived and was not taken yet.
    virtual std::optional<std::vector<std::uint8_t>> Receive() = 0;

    // Set once the link has broken or could not be opened. Frames that arrived earlier can still be received.
    virtual std::optional<ShutdownReason> Failure() const = 0;
};

// Registered among the runtime's services by whoever knows where the relay is.
class SessionLinkFactory {
public:
    virtual ~SessionLinkFactory() = default;

    // Never null. An empty name asks for any open session.
    virtual std::unique_ptr<SessionLink> Open(const std::string& sessionName) = 0;
};

} // namespace tessivar
