/*
 * Carries out the actions that change a unit on the board, return it to the hand, or move a side's
 * energy, each through one call to the match. The unit actions work on the target side and cell
 * and leave the match alone when HitsUnit finds that cell empty. The energy actions use the source
 * side and do not look at the board. None of them adds further actions to the step.
 */
#include "actionqueue/resolve/StateActions.h"

namespace tessivar {
namespace {

// Asked at execution because the target was fixed when the action was created, and the unit may
// have left the cell since.
bool HitsUnit(const ActionStep& step) {
    return step.match.IsCellOccupied(step.action.targetSide, step.action.targetIndex);
}

} // namespace

void ExecuteApplyBuff(ActionStep& step) {
    const GameAction& action = step.action;
    if (HitsUnit(step)) step.match.ApplyBuff(action.targetSide, action.targetIndex, action.Buff());
    // Written even when the cell was empty, so this line alone does not prove that a unit was
    // buffed.
    step.log.Info("[ActionQueue] ApplyBuff: ({0},{1}) atk+{2} hp+{3}", action.targetSide, action.targetIndex,
                  action.value, action.value2);
}

void ExecuteSilence(ActionStep& step) {
    const GameAction& action = step.action;
    if (!HitsUnit(step)) return;
    step.match.SilenceUnit(action.targetSide, action.targetIndex);
    step.log.Info("[ActionQueue] ExecuteSilence: ({0},{1})", action.targetSide, action.targetIndex);
}

void ExecuteBounce(ActionStep& step) {
    const GameAction& action = step.action;
    if (!HitsUnit(step)) return;
    // The returned card id is used only for the log.
    const int cardId = step.match.BounceUnitToHand(action.targetSide, action.targetIndex);
    step.log.Info("[ActionQueue] ExecuteBounce: ({0},{1}) -> cardId={2}", action.targetSide,
                  action.targetIndex, cardId);
}

void ExecuteTransform(ActionStep& step) {
    const GameAction& action = step.action;
    // A unitType of 0 or less names no unit to turn into, so the present one stays as it is.
    if (!HitsUnit(step) || action.unitType <= 0) return;
    step.match.TransformUnit(action.targetSide, action.targetIndex, action.unitType);
    step.log.Info("[ActionQueue] ExecuteTransform: ({0},{1}) -> type={2}", action.targetSide,
                  action.targetIndex, action.unitType);
}

void ExecuteGrantKeyword(ActionStep& step) {
    const GameAction& action = step.action;
    if (!HitsUnit(step)) return;
    // The keyword travels in the action's value field.
    step.match.GrantKeyword(action.targetSide, action.targetIndex, action.value);
    step.log.Info("[ActionQueue] ExecuteGrantKeyword: ({0},{1}) keyword={2}", action.targetSide,
                  action.targetIndex, action.value);
}

void ExecuteGainEnergy(ActionStep& step) {
    step.match.GainEnergy(step.action.sourceSide, step.action.value);
    step.log.Info("[ActionQueue] GainEnergy: side={0} amount={1}", step.action.sourceSide, step.action.value);
}

void ExecuteSpendEnergy(ActionStep& step) {
    // The amount is passed as it stands: a value of 2 spends 2, with no sign handling as in the
    // stand-alone energy effect.
    step.match.SpendEnergy(step.action.sourceSide, step.action.value);
    step.log.Info("[ActionQueue] SpendEnergy: side={0} amount={1}", step.action.sourceSide,
                  step.action.value);
}

} // namespace tessivar
