#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A window that asks for one line of text. Cancel closes it; after a confirmation its owner decides.
class TextPrompt : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(TextField, inputField);
    SCENE_REF(Label, errorText);
    SCENE_REF(Button, pasteButton);
    SCENE_REF(Button, confirmButton);
    SCENE_REF(Button, cancelButton);

    Event<const std::string&> OnConfirmed;

    void Open(const std::string& text);
    // What the confirm button and the Return key do.
    Q_INVOKABLE void confirm();

private:
    void Awake() override;
};

} // namespace tessivar
