#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Shown during a PvP search. Each time it opens it checks the PvP hours and asks for a search.
class MatchingPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, statusText);
    SCENE_REF(Label, scheduleText);
    SCENE_REF(Button, cancelButton);
    SCENE_VALUE(bool, isMatching, SetMatching);

    void SetMatchingState(std::string_view text) { statusText.SetText(text); }
    void OnMatchComplete() { SetActive(false); }
    void OnMatchFailed(std::string_view reason);

    Event<> OnMatchRequested, OnCancelRequested;

private:
    void Awake() override { cancelButton.OnClick(*this, &MatchingPanel::HandleCancel); }
    void OnEnable() override { CheckScheduleAndStart(); }
    void OnDisable() override { SetMatching(false); }

    void CheckScheduleAndStart();
    void HandleCancel();
};

} // namespace tessivar
