#pragma once

#include <optional>

#include "content/cards/CardId.h"
#include "net/opponent/OpponentProfile.h"

namespace tessivar {

class BattleMatch;
struct TutorialAIAction;

// Plays side 1 of a single-player match: it thinks, then makes one move at a time with a pause after each,
// until it finds none. Its clock stands still while anything resolves.
class ComputerOpponent {
public:
    static constexpr int MaxAIActionsPerTurn = 20;

    enum class StepResult { Acted, Skipped, NothingToDo };

    explicit ComputerOpponent(BattleMatch& match);

    // Once for each tick while the match is being played.
    void ProcessAITurnIfNeeded();
    StepResult TryAIAction();
    bool TryExecuteScriptedSummon(CardId card, int cell);

    // Each trait is fixed for the match when it is first needed.
    OpponentProfile& Profile() { return profile; }
    bool IsTutorialScriptActive() const;

private:
    void BeginTurn();
    void FollowScript(const TutorialAIAction& action);
    void TakeStep();
    void CountStep(float pauseSeconds);
    void AIEndTurn();

    BattleMatch& match;
    OpponentProfile profile;
    std::optional<int> currentTurn; // the match's turn count, while the turn is the opponent's
    int tutorialTurn = 0;
    int actionsThisTurn = 0;
    float pause = 0.f;
};

} // namespace tessivar
