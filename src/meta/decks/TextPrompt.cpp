/*
 * Passes the text on when confirmed, and rechecks it on edits while an error shows. The window
 * does not close itself on confirmation.
 */
#include "meta/decks/TextPrompt.h"

#include "ui/widgets/Clipboard.h"

namespace tessivar {

void TextPrompt::Awake() {
    confirmButton.OnClick(*this, &TextPrompt::confirm);
    cancelButton.OnClick(*this, [this] { SetActive(false); });
    pasteButton.OnClick(*this, [this] { inputField.SetValue(Clipboard::Text()); });
    inputField.OnValueChanged(*this, [this](const std::string& text) { OnEdited(text); });
}

void TextPrompt::ShowError(const std::string& error) {
    errorText.SetText(error);
    showsError = !error.empty();
}

void TextPrompt::OnEdited(const std::string& text) {
    // Before a first error, typing is not judged, so a half-written text brings up no complaint.
    if (!showsError || !recheck) return;
    ShowError(recheck(text).value_or(""));
}

void TextPrompt::Open(const std::string& text) {
    SetActive(true);
    inputField.SetValueWithoutNotify(text);
    inputField.Focus();
    ShowError("");
}

void TextPrompt::confirm() {
    // The Return key gets here without the button, so the enabled state is checked here too.
    if (!IsEnabled()) return;
    OnConfirmed(inputField.Value());
}

} // namespace tessivar
