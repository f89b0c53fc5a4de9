/*
 * Declares the adapter through which the action queue reaches a battle without depending on
 * BattleMatch itself. The queue calls the interface, and the overrides forward to the match that
 * was given at construction. It keeps no game state of its own, so reads and changes both meet in
 * that one match.
 */
#pragma once

#include "actionqueue/IActionQueueContext.h"

namespace tessivar {

// A forward declaration is enough while only a reference is held; the source file includes the
// full type.
class BattleMatch;

// The match, as the action queue reads and changes it.
class QueueContext final : public IActionQueueContext {
public:
    // Only binds the reference. Resolution builds its context in its own initializer list, so
    // nothing should be read from the match here.
    explicit QueueContext(BattleMatch& match) : match(match) {}

    bool HasStateAuthority() const override;
    void RecordActionToStream(const GameAction& action) override;
    void BroadcastActionStream() override;
    void CheckVictoryCondition() override;

    const BoardCells& GetBoard(int side) const override;
    void SetCell(int side, int index, BoardCell cell) override;
    void ClearCell(int side, int index) override;
    void SummonUnitForQueue(int side, int cellIndex, int unitType) override;
    void IncrementAttacksUsed(int side, int index) override;
    void ApplyHeal(int side, int cellIndex, int amount) override;
    void ApplyBuff(int side, int cellIndex, UnitStats buff) override;
    void BreakStealth(int side, int index) override;
    void SilenceUnit(int side, int index) override;
    // The int is a card id or -1, not a hand slot.
    int BounceUnitToHand(int side, int index) override;
    void TransformUnit(int side, int index, int newUnitType) override;
    void GrantKeyword(int side, int cellIndex, int keywordId) override;

    int GetBaseHp(int side) const override;
    void ApplyBaseAttack(int attackerSide, int attackerIndex, int damage) override;
    void ApplyBaseHeal(int side, int amount) override;

    int GetCurrentEnergy(int side) const override;
    int GetMaxEnergy(int side) const override;
    void GainEnergy(int side, int amount) override;
    void SpendEnergy(int side, int amount) override;

    int GetHandCount(int side) const override;
    void DrawCards(int side, int count) override;
    void DiscardRandomCards(int side, int count) override;
    void DiscardRandomFromDeck(int side, int count) override;
    void DiscardRandomFromHand(int side, int count) override;
    void PushUnitCardToDiscard(int side, int unitType) override;
    IPileSearchContext* SearchContext() override;

private:
    // Not owned; the match has to outlive this context.
    BattleMatch& match;
};

} // namespace tessivar
