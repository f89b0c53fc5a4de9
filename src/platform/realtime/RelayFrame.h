#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/realtime/PlayerRef.h"

namespace tessivar {

inline constexpr std::size_t RelayFrameHeaderSize = 5;

// What the relay sends to a peer: one byte of kind, a 32-bit player, then the body.
struct RelayFrame {
    enum class Kind : std::uint8_t {
        Welcome = 1,  // player: the receiver; body: the 32-bit master, then the session's name
        Refusal,      // body: one `ShutdownReason`
        PlayerJoined, // player: who came
        PlayerLeft,   // player: who went
        Data,         // player: the sender; body: the frame it sent
    };

    Kind kind = Kind::Data;
    PlayerRef player;
    std::span<const std::uint8_t> body;

    // The body points into `bytes`.
    static std::optional<RelayFrame> Parse(std::span<const std::uint8_t> bytes);

    // Replaces the content of `bytes`.
    void WriteTo(std::vector<std::uint8_t>& bytes) const;
};

} // namespace tessivar
