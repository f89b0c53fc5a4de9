#pragma once

#include <string>

namespace tessivar {

// The font family of each language, from the asset LocaleFontConfig.
struct LocaleFontConfig {
    // Loaded on first use. Null while the asset is missing or malformed; each call then tries again.
    static const LocaleFontConfig* Instance();

    const std::string& KoreanFont() const { return koreanFont; }
    const std::string& EnglishFont() const { return englishFont; }
    float EnglishSizeMultiplier() const { return englishSizeMultiplier; }
    const std::string& GetCurrentFont() const;
    float GetCurrentSizeMultiplier() const;

    std::string koreanFont;
    std::string englishFont;
    float englishSizeMultiplier = 1.f;
};

} // namespace tessivar
