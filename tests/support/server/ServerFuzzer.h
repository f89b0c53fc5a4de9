#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessivar {

// Plays any bytes to a fresh server as the doings of four connections, by two signed-in users. Gives what
// went wrong, short of a crash: a third user's profile was shown or changed.
//
// The input is a series of steps: one byte for the connection and what it does, two for a length, and then
// a message, or the path to connect to anew.
std::optional<std::string> FuzzServer(std::span<const std::uint8_t> input);

// Requests and frames that make sense, some of them damaged.
std::vector<std::uint8_t> GenerateServerFuzzInput(std::uint64_t seed);

} // namespace tessivar
