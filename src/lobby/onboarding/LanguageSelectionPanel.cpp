#include "lobby/onboarding/LanguageSelectionPanel.h"

#include "content/text/LocaleManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace tessivar {

bool LanguageSelectionPanel::NeedsLanguageSelection() {
    return Preferences::Current().GetString(LocaleManager::LOCALE_PREF_KEY).empty();
}

void LanguageSelectionPanel::Awake() {
    koreanButton.OnClick(*this, &LanguageSelectionPanel::SelectKorean);
    englishButton.OnClick(*this, &LanguageSelectionPanel::SelectEnglish);
}

// The manager stores only a change, and the language may be the one in use already.
void LanguageSelectionPanel::Select(GameLanguage language) {
    Log::Info("[LanguageSelection] Selected: {0}", language);
    Preferences::Current().SetString(LocaleManager::LOCALE_PREF_KEY, std::string(LanguageCode(language)));
    Preferences::Current().Save();
    LocaleManager::Instance().SetLocale(language);
    SetActive(false);
    OnLanguageSelected();
}

} // namespace tessivar
