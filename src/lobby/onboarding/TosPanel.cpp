/*
 * Keeps three toggles and the confirm button in step, so that confirming needs consent to both
 * texts. The two single toggles hold the state, and the third only mirrors or sets them.
 */
#include "lobby/onboarding/TosPanel.h"

#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

constexpr std::string_view Separator = "\n\n━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━\n\n";

std::string LegalText(std::string_view name) {
    // A file that cannot be read leaves its part of the text empty.
    return std::string(Trim(Assets::Current().Read(Format("Legal/{0}.txt", name)).value_or("")));
}

} // namespace

void TosPanel::Awake() {
    tosToggle.OnValueChanged(*this, [this](bool) { Refresh(); });
    privacyToggle.OnValueChanged(*this, [this](bool) { Refresh(); });
    allToggle.OnValueChanged(*this, [this](bool agreed) { SetAll(agreed); });
    confirmButton.OnClick(*this, &TosPanel::Confirm);
    Hide();
}

void TosPanel::Show() {
    SetAll(false);
    scrollContentText.SetMarkup(LegalText("Terms").append(Separator) + LegalText("Privacy"));
    scrollRect.ScrollToTop();
    SetActive(true);
    Log::Info("[TosPanel] Show");
}

void TosPanel::SetAll(bool agreed) {
    // Both are set silently, so Refresh runs once, with both values in place.
    tosToggle.SetValueWithoutNotify(agreed);
    privacyToggle.SetValueWithoutNotify(agreed);
    Refresh();
}

void TosPanel::Refresh() {
    // Silent for a reason: with both on, turning one off would otherwise fire the handler of
    // `allToggle`, and SetAll(false) would clear the other too.
    allToggle.SetValueWithoutNotify(HasConsent());
    confirmButton.SetInteractable(HasConsent());
}

void TosPanel::Confirm() {
    if (!HasConsent()) return;
    Log::Info("[TosPanel] TOS accepted");
    Hide();
    OnTosAccepted();
}

} // namespace tessivar
