#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Shows the terms of service and the privacy policy, and asks for consent to both.
class TosPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Toggle, tosToggle);
    SCENE_REF(Toggle, privacyToggle);
    SCENE_REF(Toggle, allToggle);
    SCENE_REF(Button, confirmButton);
    SCENE_REF(Label, scrollContentText);
    SCENE_REF(ScrollView, scrollRect);

    void Show();
    void Hide() { SetActive(false); }

    Event<> OnTosAccepted;

private:
    void Awake() override;
    bool HasConsent() const { return tosToggle.Value() && privacyToggle.Value(); }
    void SetAll(bool agreed);
    void Refresh();
    void Confirm();
};

} // namespace tessivar
