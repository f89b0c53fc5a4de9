#pragma once

#include <span>

#include "content/cards/CardId.h"

namespace tessivar {

class BattleNetGameManager;

// What the local player may do at the moment, as the screen keeps it. The battle pushes side, turn, energy
// and hand into it. A service of the runtime; a battle runs without one.
class IBattleInputState {
public:
    static IBattleInputState* Find();

    virtual void Initialize(BattleNetGameManager* manager) = 0;
    virtual void ClearAllState() = 0;

    virtual void SetMySide(int side) = 0;
    virtual int MySide() const = 0;
    virtual void SetTurn(bool isMyTurn) = 0;
    virtual bool IsMyTurn() const = 0;
    virtual void SetEnergy(int energy, int cap) = 0;

    virtual void SetHand(std::span<const CardId> cards) = 0;
    virtual int HandCount() const = 0;
    virtual CardId GetCard(int index) const = 0;
    virtual bool CanAfford(CardId card) const = 0;
    virtual void ForceHandRefresh() = 0;

    virtual void BeginResolving() = 0;
    virtual void EndResolving() = 0;

    // Locks input while cards that an effect drew fly into the local hand.
    virtual void BeginDrawAnimation() = 0;

protected:
    ~IBattleInputState() = default;
};

} // namespace tessivar
