#pragma once

#include "content/text/GameLanguage.h"
#include "platform/runtime/Event.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tessivar {

// Holds the texts of both languages and the player's choice between them. Read texts through Loc.
class LocaleManager {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view LOCALE_PREF_KEY = "Tessivar_Locale";

    static LocaleManager* Instance();
    // Raised after a change of language. It belongs to the runtime, so it can be joined before a manager
    // exists.
    static Event<GameLanguage>& OnLocaleChanged();

    // Loads both languages and takes up the stored choice, or else `defaultLanguage`.
    explicit LocaleManager(GameLanguage defaultLanguage = GameLanguage::Ko);

    GameLanguage CurrentLanguage() const { return currentLanguage; }
    std::string CurrentLanguageCode() const { return std::string(LanguageCode(currentLanguage)); }
    void SetLocale(GameLanguage lang);
    void SetLocale(std::string_view langCode);

    std::string Get(std::string_view key);
    std::string Get(std::string_view key, std::string_view langCode);
    std::string Format(std::string_view key, fmt::format_args args);
    bool HasKey(std::string_view key) const;

    const Table& Texts(GameLanguage language) const;

    // Every key that was asked for and lacking so far, as "code:key".
    const std::set<std::string>& MissingKeys() const { return missingKeys; }

private:
    Table korean;
    Table english;
    GameLanguage currentLanguage;
    std::set<std::string> missingKeys;
};

} // namespace tessivar
