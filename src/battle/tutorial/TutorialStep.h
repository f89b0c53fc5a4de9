#pragma once

#include <string>
#include <vector>

#include "battle/tutorial/TutorialAction.h"
#include "battle/tutorial/overlay/HighlightTarget.h"
#include "battle/tutorial/overlay/TutorialPage.h"

namespace tessivar {

// What completes a step. `Manual` is the closing of its pages.
enum class TutorialTrigger : int {
    CardPlayed,
    TurnEnded,
    AttackExecuted,
    BaseAttacked,
    EnemyTurnEnd,
    Manual
};

// One step of the tutorial battle: pages to read and then, in an action step, something to do.
struct TutorialStep {
    std::vector<TutorialPage> pages{};
    std::string missionText{};
    TutorialTrigger trigger = TutorialTrigger::CardPlayed;
    TutorialAction allowedActions = TutorialAction::None;
    // Framed while the step waits for its action.
    HighlightTarget highlightTarget = HighlightTarget::None;
    // An item within the framed area. Every step frames a whole area and leaves it at -1.
    int highlightIndex = -1;
    bool blockSpells = false;
    bool blockUnits = false;
    float delayBefore = 0.3f;
    bool waitForMyTurn = true;
    // A step of one page, written without a page list.
    std::string instructionText{};
    std::string subText{};
    std::string tutorialImage{};
    std::string tutorialImageName{};

    bool HasModal() const { return !pages.empty(); }
    bool HasMission() const { return !missionText.empty(); }
    bool IsActionStep() const { return trigger != TutorialTrigger::Manual; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    // The first page's picture, or else the step's own.
    const std::string& GetImage() { return pages.empty() ? tutorialImage : pages.front().GetImage(); }
};

// The steps of the tutorial battle, in the current language. Their pages count on `TutorialDeck`.
std::vector<TutorialStep> BuildSteps();

} // namespace tessivar
