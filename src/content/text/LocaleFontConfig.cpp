/*
 * Loads the font settings and chooses font and size by the current language. Instance looks for a
 * config already installed in Services before it reads the asset.
 */
#include "content/text/LocaleFontConfig.h"

#include "content/text/Loc.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"

#include <nlohmann/json.hpp>

namespace tessivar {
namespace {

constexpr std::string_view AssetPath = "LocaleFontConfig.json";

} // namespace

const LocaleFontConfig* LocaleFontConfig::Instance() {
    auto& services = Services::Current();
    if (const auto* loaded = services.Find<LocaleFontConfig>()) return loaded;
    const auto text = Assets::Current().Read(AssetPath);
    if (!text) return nullptr;
    try {
        const auto json = nlohmann::json::parse(*text);
        // A missing key takes the default given here, but a value of the wrong kind throws and is
        // handled below.
        const LocaleFontConfig config{json.value("koreanFont", ""), json.value("englishFont", ""),
                                      json.value("englishSizeMultiplier", 1.f)};
        // Installing is what lets the next call return early; a failed load installs nothing.
        return &services.Install(std::make_shared<LocaleFontConfig>(config));
    } catch (const nlohmann::json::exception& error) {
        Log::Error("[Locale] {0}: {1}", AssetPath, error.what());
        return nullptr;
    }
}

const std::string& LocaleFontConfig::GetCurrentFont() const {
    return Loc::IsKo() ? koreanFont : englishFont;
}

// Korean text is the reference at 1; the configured factor applies to English only.
float LocaleFontConfig::GetCurrentSizeMultiplier() const {
    return Loc::IsKo() ? 1.f : englishSizeMultiplier;
}

} // namespace tessivar
