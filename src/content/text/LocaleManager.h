#pragma once

#include "content/text/GameLanguage.h"
#include "content/text/LocaleFile.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Singleton.h"

#include <set>

namespace tessivar {

// Holds the texts of both languages and the player's choice between them; it belongs in the persistent
// scene. Read texts through Loc.
class LocaleManager : public Component, public Singleton<LocaleManager> {
public:
    static constexpr std::string_view LOCALE_PREF_KEY = "Tessivar_Locale";
    using LocaleFileWrapper = tessivar::LocaleFileWrapper;
    using LocaleEntry = tessivar::LocaleEntry;

    // Raised after a change of language. The runtime keeps it, so it can be joined before a manager exists.
    static Event<GameLanguage>& OnLocaleChanged();

    // `defaultLanguage` holds until the player has chosen one.
    explicit LocaleManager(GameLanguage defaultLanguage = GameLanguage::Ko)
        : currentLanguage(defaultLanguage) {}

    GameLanguage CurrentLanguage() const { return currentLanguage; }
    std::string CurrentLanguageCode() const { return std::string(LanguageCode(currentLanguage)); }
    void SetLocale(GameLanguage lang);
    // Any code but "en" means Korean.
    void SetLocale(std::string_view langCode);

    std::string Get(std::string_view key);
    // Falls back to the current language.
    std::string Get(std::string_view key, std::string_view langCode);
    std::string Format(std::string_view key, std::span<const FormatArg> args);
    bool HasKey(std::string_view key) const { return Texts(currentLanguage).contains(key); }

    const LocaleTable& Texts(GameLanguage language) const {
        return language == GameLanguage::Ko ? korean : english;
    }

    // Every key that Get or Format lacked so far, as "en:shop.title".
    const std::set<std::string>& MissingKeys() const { return missingKeys; }

private:
    void Awake() override;

    LocaleTable korean;
    LocaleTable english;
    GameLanguage currentLanguage;
    std::set<std::string> missingKeys;
};

} // namespace tessivar
