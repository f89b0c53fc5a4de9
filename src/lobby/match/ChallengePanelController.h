#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// The three difficulties of one element, with their gold and a mark on those already cleared.
class ChallengePanelController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DIFFICULTY_EASY = 1, DIFFICULTY_NORMAL = 2, DIFFICULTY_HARD = 3;
    static constexpr float SKILL_EASY = 0.5f, SKILL_NORMAL = 0.7f, SKILL_HARD = 1.f;

    static float GetSkillLevel(int difficulty);

    // From easy to hard.
    SCENE_LIST(Button, difficultyButtons);
    SCENE_LIST(Widget, clearMarks);
    SCENE_LIST(Label, rewardTexts);
    SCENE_REF(Label, titleText);
    SCENE_REF(Button, backButton);
    SCENE_VALUE(QString, currentElement, SetCurrentElement);

    // Bits 0 to 2 of the mask stand for the difficulties.
    void Setup(const std::string& element, int clearedMask);
    void SelectDifficulty(int difficulty);
    void OnClickBack();

    Event<const std::string&, int> OnChallengeSelected;
    Event<> OnBack;

private:
    void Awake() override;
};

} // namespace tessivar
