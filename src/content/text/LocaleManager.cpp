/*
 * Serves texts from two tables, one for each language, and switches between them. Awake loads
 * both, so SetLocale only changes which one is read, stores the choice and tells the subscribers.
 * Format builds on Get and thus shares its handling of missing keys.
 */
#include "content/text/LocaleManager.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Services.h"

namespace tessivar {
namespace {

struct LocaleEvents {
    Event<GameLanguage> changed;
};

} // namespace

Event<GameLanguage>& LocaleManager::OnLocaleChanged() {
    return Services::Current().State<LocaleEvents>().changed;
}

void LocaleManager::Awake() {
    // An instance that fails to claim the place loads nothing and keeps empty tables.
    if (!ClaimInstance(this)) return;
    korean = LoadLocaleFile("ko");
    english = LoadLocaleFile("en");
    // A stored value that is neither "ko" nor "en" leaves the constructor's language in force.
    currentLanguage =
        LanguageOfCode(Preferences::Current().GetString(LOCALE_PREF_KEY)).value_or(currentLanguage);
}

void LocaleManager::SetLocale(GameLanguage lang) {
    if (lang == currentLanguage) return;
    currentLanguage = lang;
    auto& preferences = Preferences::Current();
    preferences.SetString(LOCALE_PREF_KEY, CurrentLanguageCode());
    preferences.Save();
    // Raised last, so that subscribers who fetch texts again already get the new language.
    OnLocaleChanged()(lang);
}

void LocaleManager::SetLocale(std::string_view langCode) {
    SetLocale(LanguageOfCode(langCode).value_or(GameLanguage::Ko));
}

std::string LocaleManager::Get(std::string_view key) {
    if (key.empty()) return {};
    const auto& texts = Texts(currentLanguage);
    if (const auto found = texts.find(key); found != texts.end()) return found->second;

    // The set holds a repeated key once, though the warning below is logged each time.
    missingKeys.insert(CurrentLanguageCode().append(":").append(key));
    if (currentLanguage == GameLanguage::Ko)
        Log::Warning("[Locale] Missing key: {0}", key);
    else
        Log::Warning("[Locale] Missing '{0}' key: {1}", CurrentLanguageCode(), key);
    return std::string(key);
}

std::string LocaleManager::Get(std::string_view key, std::string_view langCode) {
    // A miss in the requested language is not recorded; only the current language's lookup does
    // that.
    if (const auto language = LanguageOfCode(langCode)) {
        const auto& texts = Texts(*language);
        if (const auto found = texts.find(key); found != texts.end()) return found->second;
    }
    return Get(key);
}

std::string LocaleManager::Format(std::string_view key, std::span<const FormatArg> args) {
    auto pattern = Get(key);
    // For a missing key the pattern is the key itself.
    if (auto text = TryFormat(pattern, args)) return std::move(*text);
    Log::Error("[Locale] Format error for key '{0}': '{1}' with {2} args", key, pattern, args.size());
    return pattern;
}

} // namespace tessivar
