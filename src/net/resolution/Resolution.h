#pragma once

#include "content/cards/CardId.h"
#include "net/resolution/QueueContext.h"
#include "platform/runtime/Owner.h"

namespace tessivar {

class ActionQueueManager;
class BattleMatch;
struct CardDef;

// The authority's link to the action queue: it turns accepted moves into actions, and follows the queue from
// busy to idle. It checks no rule, and does nothing on a peer that has no queue.
class Resolution {
public:
    explicit Resolution(BattleMatch& match) : match(match), context(match) {}

    void InitActionQueueSystem();
    // For the other peer, which animates actions but resolves none.
    void InitActionVisualizerOnly();
    void CleanupActionQueueSystem();

    ActionQueueManager* Queue() const;
    QueueContext& Context() { return context; }
    bool IsProcessing() const;
    // No action has started for longer than any animation may be waited for.
    bool IsStalled() const;
    // Throws away whatever has not been resolved, and gives the screen back to the player.
    void Abandon();

    void Enqueue(GameAction&& action);
    // An attack counts as used from the moment it is enqueued.
    void AttackViaQueue(int attackerSide, int attackerIndex, int targetSide, int targetIndex);
    void AttackBaseViaQueue(int attackerSide, int attackerIndex);
    // The same two under their longer names.
    void ExecuteAttackViaQueue(int attackerSide, int attackerIndex, int targetSide, int targetIndex) {
        AttackViaQueue(attackerSide, attackerIndex, targetSide, targetIndex);
    }
    void ExecuteBaseAttackViaQueue(int attackerSide, int attackerIndex) {
        AttackBaseViaQueue(attackerSide, attackerIndex);
    }
    void SummonUnitViaQueue(int side, int cellIndex, int unitType, CardId card, int targetSide,
                            int targetIndex);
    void PlayCardViaQueue(const CardDef& def, int casterSide, int summonIndex, int targetSide,
                          int targetIndex);
    void ExecuteSpellViaQueue(CardId card, int casterSide, int targetSide, int targetIndex);
    // The cell is where a summon card's unit goes, or a spell's target.
    void ExecuteCardViaQueue(const CardDef& def, int casterSide, int selectedCell, int selectedSide);
    void TriggerTurnEnd(int side);
    void TriggerTurnStart(int side);

    void HandleQueueEmpty();

private:
    void HandleQueueStarted();
    void ReportAttack(const GameAction& attack) const;

    BattleMatch& match;
    QueueContext context;
    Ref<ActionQueueManager> queue;
    double lastProgressTime = 0;
};

} // namespace tessivar
