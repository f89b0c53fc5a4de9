#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessivar {

// One entry of a packet: a byte of kind, a 16-bit length, the body.
struct SessionRecord {
    enum class Kind : std::uint8_t {
        Tick = 1,     // the master's 32-bit tick
        LoadScene,    // a 32-bit build index
        Spawn,        // the object's 32-bit identifier, then its whole block
        BlockChange,  // for each changed word of the block: a byte of position, then the word
        Message,      // a message's payload
        ReliableData, // private bytes
    };

    static constexpr std::size_t MaxBodySize = 0xFFFF;

    Kind kind;
    std::span<const std::uint8_t> body;
};

// Everything that one peer has to say in one frame. It travels as one frame of the link, so it is applied
// whole.
class SessionPacket {
public:
    // The records point into `bytes`. Nothing when any of it is malformed.
    static std::optional<std::vector<SessionRecord>> Parse(std::span<const std::uint8_t> bytes);

    // The record's body is `head` followed by `tail`, at most `SessionRecord::MaxBodySize` bytes.
    void Add(SessionRecord::Kind kind, std::int32_t head, std::span<const std::uint8_t> tail = {});
    void Add(SessionRecord::Kind kind, std::span<const std::uint8_t> body);

    bool IsEmpty() const { return bytes.empty(); }
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    void Clear() { bytes.clear(); }

private:
    void Begin(SessionRecord::Kind kind, std::size_t bodySize);

    std::vector<std::uint8_t> bytes;
};

} // namespace tessivar
