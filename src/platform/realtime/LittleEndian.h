/*
 * Moves integers between variables and raw bytes with `memcpy`, so the bytes may lie at any
 * address, aligned for the type or not.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tessivar {

static_assert(std::endian::native == std::endian::little, "Blocks and messages travel as they lie in memory");

// The caller has checked that `sizeof(T)` bytes are there.
template <std::integral T>
T LoadLittleEndian(const std::uint8_t* source) {
    T value;
    std::memcpy(&value, source, sizeof value);
    return value;
}

template <std::integral T>
void StoreLittleEndian(std::uint8_t* target, T value) {
    std::memcpy(target, &value, sizeof value);
}

template <std::integral T>
void AppendLittleEndian(std::vector<std::uint8_t>& bytes, T value) {
    // Growing may move the vector's memory, so the target address is worked out only afterwards.
    bytes.resize(bytes.size() + sizeof value);
    StoreLittleEndian(bytes.data() + bytes.size() - sizeof value, value);
}

} // namespace tessivar
