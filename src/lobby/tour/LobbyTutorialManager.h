#pragma once

#include <string>
#include <vector>

#include "battle/tutorial/overlay/HighlightTarget.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class TutorialOverlayUI;

// The tour of the lobby: a few messages for a player who has finished the tutorial battle, offered once.
class LobbyTutorialManager : public tessivar::SceneComponent, public Singleton<LobbyTutorialManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<TutorialOverlayUI>, overlayUI);
    SCENE_SETTING(float, stepDelay) = 0.3f;
    SCENE_VALUE(bool, touring, SetTouring);

    bool IsActive() const { return touring; }

    // Leaves a tour that is under way alone.
    void StartIfNeeded();
    // From the first message, whatever the profile says.
    void StartTutorial();
    // Acknowledges the current message, as closing it does.
    void OnManualAdvance();
    // Ends the tour and notes that in the profile.
    Task<> CompleteTutorial();

private:
    // The highlight says what the message is about; messages open without one.
    struct LobbyStep {
        std::string text;
        std::string subText;
        HighlightTarget highlight = HighlightTarget::None;
    };

    void Awake() override;
    static std::vector<LobbyStep> BuildSteps();
    Routine RunSteps(std::vector<LobbyStep> steps);

    RoutineHandle tour;
    bool stepDone = false;
};

} // namespace tessivar
