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
    // What a won challenge pays; the panel only shows it.
    static constexpr int FIRST_CLEAR_EASY = 50, FIRST_CLEAR_NORMAL = 100, FIRST_CLEAR_HARD = 200;
    static constexpr int REPEAT_EASY = 10, REPEAT_NORMAL = 20, REPEAT_HARD = 30;

    static float GetSkillLevel(int difficulty);
    // 0 for a difficulty outside 1 to 3.
    static int GetFirstClearReward(int difficulty);
    static int GetRepeatReward(int difficulty);
    // The key of a cleared challenge in the profile.
    static std::string GetClearKey(std::string_view element, int difficulty);

    SCENE_REF(Widget, easyClearMark);
    SCENE_REF(Widget, normalClearMark);
    SCENE_REF(Widget, hardClearMark);
    SCENE_REF(Label, easyRewardText);
    SCENE_REF(Label, normalRewardText);
    SCENE_REF(Label, hardRewardText);
    SCENE_REF(Label, titleText);
    // The scene's buttons, each bound to its handler below.
    SCENE_REF(Button, easyButton);
    SCENE_REF(Button, normalButton);
    SCENE_REF(Button, hardButton);
    SCENE_REF(Button, backButton);
    SCENE_VALUE(QString, currentElement, SetCurrentElement);

    // Bits 0 to 2 of the mask stand for the difficulties.
    void Setup(const std::string& element, int clearedMask);
    void OnClickEasy();
    void OnClickNormal();
    void OnClickHard();
    void OnClickBack();
    void SelectDifficulty(int difficulty);
    // Shows the repeat gold once cleared, the first-clear gold before.
    static void UpdateRewardText(const Label& text, bool cleared, int firstClearGold, int repeatGold);

    Event<const std::string&, int> OnChallengeSelected;
    Event<> OnBack;

private:
    void Awake() override;
};

} // namespace tessivar
