#pragma once

#include "content/text/GameLanguage.h"
#include "platform/runtime/Format.h"

#include <string>
#include <string_view>

namespace tessivar {

class LocaleManager;

// Where all code gets the texts that players read. Without a LocaleManager the language is Korean and
// every key stands for itself.
struct Loc {
    static LocaleManager* M();

    static GameLanguage Lang();
    static bool IsEn() { return Lang() == GameLanguage::En; }
    static bool IsKo() { return Lang() == GameLanguage::Ko; }
    static std::string Code() { return std::string(LanguageCode(Lang())); }

    // A missing key is logged and returned as it is.
    static std::string Get(std::string_view key);
    static std::string Get(std::string_view key, std::string_view langCode);
    static std::string GetOr(std::string_view key, std::string_view fallback);
    static bool Has(std::string_view key);

    // The key's text with "{0}", "{1}", ... filled in; unfilled when it does not fit the arguments.
    template <typename... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatWith(key, list);
    }
    static std::string FormatWith(std::string_view key, std::span<const FormatArg> args);
};

} // namespace tessivar
