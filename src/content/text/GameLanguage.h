#pragma once

#include <string_view>

namespace tessivar {

enum class GameLanguage { En = 0, Ko = 1 };

constexpr std::string_view LanguageCode(GameLanguage language) {
    return language == GameLanguage::Ko ? "ko" : "en";
}

} // namespace tessivar
