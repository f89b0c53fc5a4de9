/*
 * Decides by an action's type which function carries it out. RulesOf and ExecuteAction must agree:
 * a type that RulesOf calls ShownOnly returns from ExecuteAction with nothing done, and one it
 * calls Unhandled falls through to the warning there. The chosen executor gets the same step,
 * through which it reaches the match and adds the actions it causes.
 */
#include "actionqueue/resolve/ActionDispatch.h"

#include "actionqueue/resolve/CardActions.h"
#include "actionqueue/resolve/CombatActions.h"
#include "actionqueue/resolve/PileActions.h"
#include "actionqueue/resolve/StandaloneEffect.h"
#include "actionqueue/resolve/StateActions.h"
#include "actionqueue/resolve/UnitTriggers.h"

namespace tessivar {

ActionRules RulesOf(GameActionType type) {
    using enum GameActionType;
    // The default makes a newly added type count as having an executor, so a type that is only
    // shown must be listed here by hand.
    switch (type) {
    case SpawnVisual:
    case PatternFX:
    case AreaFX: return ActionRules::ShownOnly;
    case None:
    case RemoveBuff: return ActionRules::Unhandled;
    default: return ActionRules::Executor;
    }
}

void WarnUnhandled(GameActionType type, const SwitchedLog& log) {
    log.Warning("[ActionQueue] Unhandled: {0}", type);
}

void ExecuteAction(ActionStep& step) {
    using enum GameActionType;
    switch (step.action.type) {
    case Attack: return ExecuteAttack(step);
    case AttackBase: return ExecuteAttackBase(step);
    case TakeDamage: return ExecuteTakeDamage(step);
    case TakeHeal: return ExecuteTakeHeal(step);
    case Death: return ExecuteDeath(step);
    case CellClear: return ExecuteCellClear(step);
    case CardEffect: return ExecuteCardEffect(step);
    case PlayCard: return ExecutePlayCard(step);
    case Effect:
        // The search handler is asked first, and the general executor runs only when it answers
        // false, so one effect is not applied by both.
        if (!TryHandleSearchEffect(step)) ExecuteEffect(step);
        return;
    case SummonUnit: return ExecuteSummon(step);
    case DrawCard: return ExecuteDrawCard(step);
    case DiscardCard: return ExecuteDiscardCard(step);
    case OnCardDrawTrigger: return ExecuteOnCardDrawTrigger(step);
    case DiscardFromDeck: return ExecuteDiscardFromDeck(step);
    case DiscardFromHand: return ExecuteDiscardFromHand(step);
    case ApplyBuff: return ExecuteApplyBuff(step);
    case Silence: return ExecuteSilence(step);
    case Bounce: return ExecuteBounce(step);
    case Transform: return ExecuteTransform(step);
    case GrantKeyword: return ExecuteGrantKeyword(step);
    case TurnStart: return ExecuteTurnStart(step);
    case TurnEnd: return ExecuteTurnEnd(step);
    case GainEnergy: return ExecuteGainEnergy(step);
    case SpendEnergy: return ExecuteSpendEnergy(step);
    case SpawnVisual:
    case PatternFX:
    case AreaFX: return;
    // Without a default, a new type that has no case here fails the build.
    case None:
    case RemoveBuff: break;
    }
    // Only the cases that break get here; the others have returned.
    WarnUnhandled(step.action.type, step.log);
}

} // namespace tessivar
