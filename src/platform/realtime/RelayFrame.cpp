/*
 * Converts between relay frames and bytes: the kind at offset 0, the little-endian player at
 * offsets 1 to 4, then the body.
 */
#include "platform/realtime/RelayFrame.h"

#include "platform/realtime/LittleEndian.h"

namespace tessivar {

std::optional<RelayFrame> RelayFrame::Parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < RelayFrameHeaderSize) return std::nullopt;
    const auto kind = static_cast<Kind>(bytes[0]);
    // Kinds run from 1 to 5; 0 or 6 is refused here.
    if (kind < Kind::Welcome || kind > Kind::Data) return std::nullopt;
    return RelayFrame{kind, {LoadLittleEndian<std::int32_t>(&bytes[1])}, bytes.subspan(RelayFrameHeaderSize)};
}

void RelayFrame::WriteTo(std::vector<std::uint8_t>& bytes) const {
    bytes.assign(1, static_cast<std::uint8_t>(kind));
    AppendLittleEndian(bytes, player.value);
    bytes.insert(bytes.end(), body.begin(), body.end());
}

} // namespace tessivar
