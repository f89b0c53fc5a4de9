#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

// No answer when the path is not a file that can be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file in one step, durably, with one that only its user can read. On failure the old file
// is untouched and `std::system_error` is thrown.
void ReplaceFile(const std::string& path, std::string_view contents);

} // namespace tessivar
