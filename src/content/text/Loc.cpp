/*
 * Passes text requests on to the LocaleManager, looked up anew on each call, and answers with a
 * plain default when there is none.
 */
#include "content/text/Loc.h"

#include "content/text/LocaleManager.h"
#include "platform/runtime/Runtime.h"

namespace tessivar {

LocaleManager* Loc::M() {
    // The manager is searched for only while a runtime exists.
    return Runtime::CurrentOrNull() ? LocaleManager::Find() : nullptr;
}

GameLanguage Loc::Lang() {
    return M() ? M()->CurrentLanguage() : GameLanguage::Ko;
}

std::string Loc::Get(std::string_view key) {
    return M() ? M()->Get(key) : std::string(key);
}

std::string Loc::Get(std::string_view key, std::string_view langCode) {
    return M() ? M()->Get(key, langCode) : std::string(key);
}

std::string Loc::GetOr(std::string_view key, std::string_view fallback) {
    // Asking Has first spares an absent key the warning and the missing-key record that Get would
    // make.
    return Has(key) ? Get(key) : std::string(fallback);
}

bool Loc::Has(std::string_view key) {
    return M() && M()->HasKey(key);
}

std::string Loc::FormatWith(std::string_view key, std::span<const FormatArg> args) {
    return M() ? M()->Format(key, args) : std::string(key);
}

} // namespace tessivar
