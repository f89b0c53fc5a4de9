/*
 * Drives the computer's turns from the tick. ProcessAITurnIfNeeded detects a new turn by its turn
 * count, lets the pause run out, and then takes one step, from the tutorial script or by its own
 * choice. A step that does not end the turn goes through CountStep, which sets the pause before
 * the next one. The moves themselves are made by a short-lived OpponentMoves that shares the
 * profile, and the turn ends through match.turns.
 */
#include "net/opponent/ComputerOpponent.h"

#include "content/decks/TutorialDeck.h"
#include "net/BattleMatch.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "net/opponent/OpponentMoves.h"
#include "platform/runtime/Random.h"

namespace tessivar {
namespace {

constexpr float TutorialThinkSeconds = 0.8f;
constexpr float TutorialActionSeconds = 0.5f;
constexpr float SkillAfterTutorialScript = 0.3f;
constexpr int StepsBeforeEarlyEnd = 2;

} // namespace

ComputerOpponent::ComputerOpponent(BattleMatch& match)
    : match(match), profile(match.hands.Of(AI_SIDE), match.log) {}

bool ComputerOpponent::IsTutorialScriptActive() const {
    // The number is 0 until BeginTurn has counted the first tutorial turn.
    return MatchContext::IsTutorial() && TutorialDeck::TryGetAIAction(tutorialTurn);
}

void ComputerOpponent::ProcessAITurnIfNeeded() {
    const auto& state = match.state;
    if (state.isResolving || state.matchEnded || match.resolution.IsProcessing()) return;
    if (match.seating.ActiveSide() != AI_SIDE) {
        if (currentTurn) match.log.Info("[AI] Turn ended");
        currentTurn.reset();
        return;
    }
    // An empty currentTurn differs from any count, so the first tick after the other side's turn
    // also lands here.
    if (currentTurn != state.turnCount) BeginTurn();

    if (pause > 0) {
        // The tick that uses up the pause still returns: a pause of one and a half ticks costs two
        // ticks, and the step comes on the third.
        pause -= TickSeconds;
        return;
    }
    if (MatchContext::IsTutorial()) {
        if (const auto action = TutorialDeck::TryGetAIAction(tutorialTurn)) return FollowScript(*action);
        // Past the script the tutorial opponent plays on as an easy computer player; the line is written at
        // every step so that the log shows which turns ran unscripted.
        profile.skill = SkillAfterTutorialScript;
        profile.isSkillDetected = true;
        match.log.Info("[AI] Tutorial turn {0}: script ended → Easy AI (skill=0.3)", tutorialTurn);
    }
    TakeStep();
}

void ComputerOpponent::BeginTurn() {
    currentTurn = match.state.turnCount;
    actionsThisTurn = 0;
    if (!MatchContext::IsTutorial()) {
        pause = Random::Shared().Range(match.settings.aiThinkDelayMin, match.settings.aiThinkDelayMax);
        profile.DetectAISkillLevel();
        profile.DetectAIStrategy();
        profile.DetectPlayerRating();
        match.log.Info(
            "[AI] Turn started ({0} deck, skill={1:F2}, strategy={2}, rating={3}{4}{5}), thinking...",
            profile.deckElement, profile.skill, profile.strategy, profile.playerRating,
            profile.IsGoldPlus() ? " [Gold+]" : "", profile.IsDiamondPlus() ? " [Diamond+]" : "");
        return;
    }

    pause = TutorialThinkSeconds;
    // The log call also advances the tutorial turn, which selects the script's action, so the
    // first turn is number 1.
    match.log.Info("[AI] Tutorial turn {0} started", ++tutorialTurn);
}

// The script is played at full skill, as no skill has been detected yet; the traits that its moves ask for
// are kept for the rest of the match.
void ComputerOpponent::FollowScript(const TutorialAIAction& action) {
    OpponentMoves moves(match, profile);
    // A scripted turn summons at most once: the next step finds actionsThisTurn at 1 and ends the
    // turn, and a rest turn ends at its first step.
    const bool maySummon = !action.IsRest() && actionsThisTurn == 0;
    if (maySummon && match.manager.TryExecuteScriptedSummon(action.cardId, action.cellIndex)) {
        match.log.Info("[AI] Tutorial turn {0}: scripted summon {1} at cell {2}", tutorialTurn, action.cardId,
                       action.cellIndex);
        CountStep(TutorialActionSeconds);
    } else if (maySummon && moves.TryAISummonOnly()) {
        match.log.Info("[AI] Tutorial turn {0}: scripted FAILED, fallback summon", tutorialTurn);
        CountStep(TutorialActionSeconds);
    } else {
        match.log.Info("[AI] Tutorial turn {0}: {1}", tutorialTurn,
                       action.IsRest() ? "scripted REST" : "ending turn");
        AIEndTurn();
    }
}

void ComputerOpponent::TakeStep() {
    if (actionsThisTurn >= MaxAIActionsPerTurn) {
        match.log.Info("[AI] Max actions reached, ending turn");
        return AIEndTurn();
    }
    // The first two steps are not subject to an early end; from the third on, each draws against
    // the chance. Skipped steps count too.
    if (actionsThisTurn >= StepsBeforeEarlyEnd && Random::Shared().Value() < profile.EarlyEndChance()) {
        match.log.Info("[AI] Early end (skill={0:F2}, mana left={1})", profile.skill,
                       match.energy.Of(AI_SIDE));
        return AIEndTurn();
    }

    switch (TryAIAction()) {
    case StepResult::Acted: return CountStep(match.settings.aiActionDelay);
    // A misplay uses up one of the turn's steps but only half the pause.
    case StepResult::Skipped: return CountStep(match.settings.aiActionDelay / 2);
    case StepResult::NothingToDo: return AIEndTurn();
    }
}

bool ComputerOpponent::TryExecuteScriptedSummon(CardId card, int cell) {
    return OpponentMoves(match, profile).TryExecuteScriptedSummon(card, cell);
}

ComputerOpponent::StepResult ComputerOpponent::TryAIAction() {
    if (Random::Shared().Value() < profile.MisplayChance()) {
        match.log.Info("[AI] Misplay! Skipping action (skill={0:F2})", profile.skill);
        return StepResult::Skipped;
    }
    OpponentMoves moves(match, profile);
    // The second kind of move is tried only when the first comes to nothing, so one step makes at
    // most one move.
    const bool acted = profile.PlaysCardsBeforeAttacking(match.energy.Of(AI_SIDE))
                           ? moves.TryAIPlayCard() || moves.TryAIAttack()
                           : moves.TryAIAttack() || moves.TryAIPlayCard();
    return acted ? StepResult::Acted : StepResult::NothingToDo;
}

void ComputerOpponent::CountStep(float pauseSeconds) {
    ++actionsThisTurn;
    pause = pauseSeconds;
}

void ComputerOpponent::AIEndTurn() {
    match.log.Info("[AI] Ending turn (actions: {0})", actionsThisTurn);
    // Without a timed-out player the turn is not recorded as a timeout.
    match.turns.EndTurnInternal();
}

} // namespace tessivar
