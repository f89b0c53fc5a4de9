#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

/// The characters of `text`, or nothing when it is not well-formed UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

} // namespace tessivar
