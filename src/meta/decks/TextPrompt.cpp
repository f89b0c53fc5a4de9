#include "meta/decks/TextPrompt.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "platform/ui/widgets/Clipboard.h"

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
    // A Hangul syllable that is still being composed is not yet part of the field's text.
    QGuiApplication::inputMethod()->commit();
    OnConfirmed(inputField.Value());
}

} // namespace tessivar
