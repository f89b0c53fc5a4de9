#include "meta/decks/TextPrompt.h"

#include "ui/widgets/Clipboard.h"

namespace tessivar {

void TextPrompt::Awake() {
    confirmButton.OnClick(*this, &TextPrompt::confirm);
    cancelButton.OnClick(*this, [this] { SetActive(false); });
    pasteButton.OnClick(*this, [this] { inputField.SetValue(Clipboard::Text()); });
}

void TextPrompt::Open(const std::string& text) {
    SetActive(true);
    inputField.SetValueWithoutNotify(text);
    inputField.Focus();
    errorText.SetText("");
}

void TextPrompt::confirm() {
    if (!IsEnabled()) return;
    OnConfirmed(inputField.Value());
}

} // namespace tessivar
