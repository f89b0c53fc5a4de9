#pragma once

#include <functional>
#include <optional>

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A window that asks for one line of text. Cancel closes it; after a confirmation its owner decides.
class TextPrompt : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(TextField, inputField);
    SCENE_REF(Label, errorText);
    SCENE_REF(Button, pasteButton);
    SCENE_REF(Button, confirmButton);
    SCENE_REF(Button, cancelButton);

    Event<const std::string&> OnConfirmed;
    // Asked again at each change of the text while an error shows, so that the error goes as soon as the
    // text would be accepted: its refusal of the text, or nothing. Unset, the error stays until confirmed.
    std::function<std::optional<std::string>(const std::string&)> recheck;

    void Open(const std::string& text);
    // What the confirm button and the Return key do.
    Q_INVOKABLE void confirm();
    void ShowError(const std::string& error);

private:
    void Awake() override;
    void OnEdited(const std::string& text);

    bool showsError = false;
};

} // namespace tessivar
