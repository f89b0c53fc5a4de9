#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

struct UserProfileData;

// The settings' view of the player: their figures, and the change of nickname.
class ProfileSection : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(TextField, nameInput);
    SCENE_REF(Button, saveNameButton);
    SCENE_REF(Label, nameStatusText);
    SCENE_REF(Label, userIdText);
    SCENE_REF(Label, ratingText);
    SCENE_REF(Label, rankText);
    SCENE_REF(Picture, rankImage);
    SCENE_REF(Label, recordText);
    SCENE_REF(Label, cardCountText);
    SCENE_REF(Label, deckCountText);
    SCENE_REF(Label, currenciesText);
    SCENE_SETTING(int, minNameLength) = 2;
    SCENE_SETTING(int, maxNameLength) = 16;

    // Shows the player's figures as they are now.
    void Refresh();

    Event<const std::string&> OnDisplayNameChanged;

private:
    void Awake() override;
    void OnEnable() override;
    // Empty when the rename may be tried.
    std::string ReasonToRefuse(const std::string& name) const;
    Task<> RenameAsync();
    void ShowNameStatus(const std::string& text, bool isSuccess = false);

    bool isSavingName = false;
};

} // namespace tessivar
