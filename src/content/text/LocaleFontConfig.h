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

// How one text departs from the configured fonts. The default one follows them.
struct LocalizedFont {
    // The family for the current language; empty when nothing names one.
    std::string Family() const;
    // Always pass the size that the text was laid out with, so that changes of language never compound.
    float Size(float originalSize) const;

    std::string koreanFontOverride;
    std::string englishFontOverride;
    bool adjustSize = false;
};

} // namespace tessivar
