#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. Case and white space are those of ASCII.
namespace tessivar {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

// The whole text as a decimal number; a sign and surrounding white space are allowed.
std::optional<int> ParseInt(std::string_view text);

// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Whether the bytes are well-formed UTF-8: shortest forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

} // namespace tessivar
