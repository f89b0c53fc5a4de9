#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Where a new player chooses a nickname. It is checked while they type, and registered on confirming.
class NicknameSetupPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(TextField, nicknameInput);
    SCENE_REF(Button, confirmButton);
    SCENE_REF(Button, randomButton);
    SCENE_REF(Label, validationText);
    SCENE_REF(Label, countText);
    SCENE_SETTING(int, minLength) = 2;
    SCENE_SETTING(int, maxLength) = 12;
    SCENE_SETTING(float, checkDebounceTime) = 0.5f;

    void Show();
    void Hide();

    Event<const std::string&> OnNicknameConfirmed;

private:
    enum class ValidationState { Neutral, Success, Error, Checking };

    void Awake() override;
    std::string TypedName() const;
    // What is wrong with the name, if anything. An empty name is wrong without a message.
    std::optional<std::string> FaultOf(const std::string& name) const;
    void HandleInputChanged();
    Routine CheckCo(std::string name);
    Task<> ConfirmAsync();
    void ShowValidation(const std::string& message, ValidationState state, bool canConfirm = false);

    RoutineHandle pendingCheck;
    // The name that the last finished check found free.
    std::string lastFreeName;
    bool isSaving = false;
};

} // namespace tessivar
