/*
 * Explains a keyword the first time it is met and keeps a preference for each key to remember
 * that. `TryShow` decides and records, `Show` fills the texts and fades the popup in, and
 * `Dismiss` fades it out before hiding it and raising `OnDismissed`. Calling `Show` directly
 * neither reads nor writes the record.
 */
#include "meta/campaign/KeywordHintPopup.h"

#include "content/text/Loc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace tessivar {
namespace {

// Only `ResetAllHints` reads this list. A new key must be added here for its record to be cleared,
// though `TryShow` accepts it without that.
constexpr const char* HintKeys[] = {"keyword.rush",         "keyword.stealth", "keyword.taunt",
                                    "keyword.death_rattle", "keyword.provoke", "keyword.ranged",
                                    "keyword.airdrop",      "keyword.fury"};

std::string ShownPreference(const std::string& keywordHintKey) {
    return "hint_shown_" + keywordHintKey;
}

} // namespace

void KeywordHintPopup::Awake() {
    confirmButton.OnClick(*this, &KeywordHintPopup::Dismiss);
    dimBackground.OnClick(*this, &KeywordHintPopup::Dismiss);
}

bool KeywordHintPopup::TryShow(const std::string& keywordHintKey) {
    auto& preferences = Preferences::Current();
    if (keywordHintKey.empty() || preferences.GetInt(ShownPreference(keywordHintKey)) == 1) return false;
    const std::string description = Loc::GetOr(keywordHintKey + ".desc", "");
    // Leaves before the preference is written, so the hint can still appear once it has a text.
    if (description.empty()) return false;

    SetHintKey(ToQt(keywordHintKey));
    Show(Loc::GetOr(keywordHintKey + ".name", keywordHintKey), description);
    preferences.SetInt(ShownPreference(keywordHintKey), 1);
    preferences.Save();
    return true;
}

void KeywordHintPopup::Show(std::string_view keywordName, std::string_view description) {
    keywordNameText.SetText(keywordName);
    keywordDescText.SetText(description);
    SetActive(true);
    // Stops a fade-out still running from `Dismiss`, which would otherwise pull the alpha back to
    // 0 and hide the popup just opened.
    Self().KillTweens();
    Self().SetAlpha(0);
    popupBody.SetScale(scaleFrom);
    Tween(Self().Alpha(), 1, fadeInDuration).Unscaled();
    Tween(popupBody.Scale(), 1, fadeInDuration).SetEase(Ease::OutBack).Unscaled();
}

void KeywordHintPopup::Dismiss() {
    Self().KillTweens();
    Tween(Self().Alpha(), 0, 0.2f).Unscaled().OnComplete(*this, [this] {
        // Hidden only when the fade ends, and before the event, so listeners find the popup
        // already inactive.
        SetActive(false);
        OnDismissed();
    });
}

void KeywordHintPopup::ResetAllHints() {
    auto& preferences = Preferences::Current();
    for (const char* key : HintKeys)
        preferences.DeleteKey(ShownPreference(key));
    preferences.Save();
    Log::Info("[KeywordHint] All hints reset");
}

} // namespace tessivar
