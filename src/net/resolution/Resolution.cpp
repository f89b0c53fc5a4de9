/*
 * Feeds attacks, cards and turn changes to the action queue as actions, and mirrors the queue's
 * progress in the match. When the queue starts, the processing flag is set and the screen is held;
 * when it runs empty, both are released and the pending turn transition is completed. Enqueuing
 * needs InitActionQueueSystem first, since without a queue the actions are dropped.
 */
#include "net/resolution/Resolution.h"

#include "actionqueue/ActionQueueManager.h"
#include "content/cards/CardDef.h"
#include "net/BattleInvariants.h"
#include "net/BattleMatch.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Clock.h"

namespace tessivar {
namespace {

// Added on top of the queue's longest animation wait: if that were 5 seconds, IsStalled would turn
// true after more than 6.
constexpr double StallGraceSeconds = 1;

} // namespace

void Resolution::InitActionQueueSystem() {
    queue = &ActionQueueManager::Instance();
    queue->Initialize(context);
    match.screen.BindVisualizer(match.manager);

    // The queue comes from a shared Instance and the handlers capture this, so the subscriptions
    // are tied to the match's owner and must not outlast this object.
    const Owner& owner = match.whileSpawned;
    queue->OnQueueStarted.Subscribe(owner, [this] { HandleQueueStarted(); });
    queue->OnQueueEmpty.Subscribe(owner, [this] { HandleQueueEmpty(); });
    queue->OnActionStarted.Subscribe(owner, [this] { lastProgressTime = Time::Now(); });
    // An attack is reported on completion, not at the start, because ReportAttack looks through
    // the actions it caused.
    queue->OnActionCompleted.Subscribe(owner, [this](const GameAction& action) {
        if (action.type == GameActionType::Attack) ReportAttack(action);
        AssertBattleInvariants(match, false);
    });
    match.log.Info("[GM] ★ ActionQueue system initialized...");
}

void Resolution::InitActionVisualizerOnly() {
    match.screen.BindVisualizer(match.manager);
    match.log.Info("[GM] ★ ActionVisualizer initialized (client, localSide={0})", match.seating.LocalSide());
}

void Resolution::CleanupActionQueueSystem() {
    // Cleared before the link is dropped, since the shared queue itself lives on and would
    // otherwise keep its pending actions.
    if (queue) queue->Clear();
    queue = {};
}

ActionQueueManager* Resolution::Queue() const {
    return queue;
}

bool Resolution::IsProcessing() const {
    return queue && queue->IsProcessing();
}

bool Resolution::IsStalled() const {
    // Also true without a queue, and for one that has merely been idle for long, as only a queue
    // start or an action start renews the time. Ask IsProcessing as well to tell idle from stuck.
    return !queue || Time::Now() - lastProgressTime > queue->maxVisualizationWait + StallGraceSeconds;
}

// Resets the flag and the screen itself, but unlike HandleQueueEmpty it neither completes a turn
// transition nor checks the invariants.
void Resolution::Abandon() {
    if (queue) queue->Clear();
    match.block.SetIsQueueProcessing(false);
    match.screen.Resume();
}

void Resolution::HandleQueueStarted() {
    // Renewed before anything else, so that idle time since the last run does not count as a
    // stall.
    lastProgressTime = Time::Now();
    match.block.SetIsQueueProcessing(true);
    match.screen.LockInput();
    match.screen.PauseBoards();
    match.log.Info("[GM] ★ Queue started - IsQueueProcessing=TRUE, AutoSync DISABLED");
}

void Resolution::HandleQueueEmpty() {
    // Lowered before CompleteTurnTransition: if that call sets the queue going again, lowering the
    // flag afterwards would wipe out the new run's true.
    match.block.SetIsQueueProcessing(false);
    match.screen.Resume();
    match.log.Info("[GM] ★ Queue empty - IsQueueProcessing=FALSE, AutoSync ENABLED + SyncAll");
    match.turns.CompleteTurnTransition();
    AssertBattleInvariants(match, true);
}

// The blow itself is among the actions that the attack caused; an attack that found nobody has none.
void Resolution::ReportAttack(const GameAction& attack) const {
    const auto& caused = attack.derivedActions;
    // Searches from the back, so the last damage to the target counts. With hits on (1,3), (0,2)
    // and again (1,3), an attack on (1,3) takes killed and the unit type from the third.
    const auto blow = std::find_if(caused.rbegin(), caused.rend(), [&](const GameAction& action) {
        return action.type == GameActionType::TakeDamage && action.targetSide == attack.targetSide &&
               action.targetIndex == attack.targetIndex;
    });
    const bool landed = blow != caused.rend();
    // Raised even when no blow was found, then with killed false and unit type 0. The damage is
    // the attack's own value, not the blow's.
    match.events.OnAttackExecuted(attack.sourceSide, attack.sourceIndex, attack.targetSide,
                                  attack.targetIndex, attack.value, landed && blow->resultsInDeath,
                                  landed ? blow->unitType : 0);
}

void Resolution::Enqueue(GameAction&& action) {
    if (queue) queue->EnqueueAction(action);
}

void Resolution::AttackViaQueue(int attackerSide, int attackerIndex, int targetSide, int targetIndex) {
    const auto* attacker = match.boards.FindUnit(attackerSide, attackerIndex);
    // The queue is checked here too, although Enqueue does so: otherwise the unit would use up an
    // attack that never gets enqueued.
    if (!attacker || !queue) return;
    match.boards.IncrementAttacksUsed(attackerSide, attackerIndex);
    match.log.Info("[GM] AttackViaQueue: ({0},{1}) -> ({2},{3})", attackerSide, attackerIndex, targetSide,
                   targetIndex);
    // The action carries the attack value as it stands at this moment.
    Enqueue(GameAction::Attack(attackerSide, attackerIndex, targetSide, targetIndex, attacker->atk));
}

void Resolution::AttackBaseViaQueue(int attackerSide, int attackerIndex) {
    const auto* attacker = match.boards.FindUnit(attackerSide, attackerIndex);
    if (!attacker || !queue) return;
    match.boards.IncrementAttacksUsed(attackerSide, attackerIndex);
    match.log.Info("[GM] AttackBaseViaQueue: ({0},{1})", attackerSide, attackerIndex);
    Enqueue(GameAction::AttackBase(attackerSide, attackerIndex, attacker->atk));
}

void Resolution::SummonUnitViaQueue(int side, int cellIndex, int unitType, CardId card, int targetSide,
                                    int targetIndex) {
    match.log.Info("[GM] SummonUnitViaQueue: ({0},{1}) type={2}", side, cellIndex, unitType);
    Enqueue(GameAction::Summon(side, cellIndex, unitType, ToInt(card), targetSide, targetIndex));
}

void Resolution::PlayCardViaQueue(const CardDef& def, int casterSide, int summonIndex, int targetSide,
                                  int targetIndex) {
    match.log.Info("[GM] PlayCardViaQueue: {0} side={1} cell={2}", def.name, casterSide, summonIndex);
    Enqueue(GameAction::PlayCard(casterSide, def.cardId, summonIndex, targetSide, targetIndex));
}

void Resolution::ExecuteSpellViaQueue(CardId card, int casterSide, int targetSide, int targetIndex) {
    match.log.Info("[GM] ExecuteSpellViaQueue: {0} side={1}", card, casterSide);
    Enqueue(GameAction::Spell(casterSide, ToInt(card), targetSide, targetIndex));
}

void Resolution::ExecuteCardViaQueue(const CardDef& def, int casterSide, int selectedCell, int selectedSide) {
    // With cell 4 and side 1, a summon card gets summon cell 4 and -1 for both targets, its side
    // being ignored; a spell gets target side 1 and target cell 4.
    if (def.IsSummonCard())
        PlayCardViaQueue(def, casterSide, selectedCell, -1, -1);
    else
        ExecuteSpellViaQueue(def.Id(), casterSide, selectedSide, selectedCell);
}

// Only enqueues; the transition itself is completed in HandleQueueEmpty, after the queue has run
// dry.
void Resolution::TriggerTurnEnd(int side) {
    Enqueue(GameAction::TurnEnd(side));
    match.log.Info("[GM] TriggerTurnEnd: enqueued TurnEnd for side={0}", side);
}

void Resolution::TriggerTurnStart(int side) {
    Enqueue(GameAction::TurnStart(side));
    match.log.Info("[GM] TriggerTurnStart: enqueued TurnStart for side={0}", side);
}

} // namespace tessivar
