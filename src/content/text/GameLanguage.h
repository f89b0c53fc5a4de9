/*
 * Names the two languages and converts between them and their codes.
 */
#pragma once

#include <optional>
#include <string_view>

namespace tessivar {

enum class GameLanguage { En = 0, Ko = 1 };

constexpr std::string_view LanguageCode(GameLanguage language) {
    return language == GameLanguage::Ko ? "ko" : "en";
}

// The match is exact, so "KO" gives no language; callers choose their own default.
constexpr std::optional<GameLanguage> LanguageOfCode(std::string_view code) {
    if (code == "ko") return GameLanguage::Ko;
    if (code == "en") return GameLanguage::En;
    return std::nullopt;
}

} // namespace tessivar
