/*
 * Stands in for the player's screen while a battle runs without one. The input state stores what
 * the battle reports in one public struct and answers the battle's questions from it, while the
 * board view only notes redraws and whether it follows the state. Nothing is drawn, so both can be
 * read directly after a step.
 */
#pragma once

#include "actionqueue/BattleViews.h"
#include "content/cards/CardContent.h"
#include "net/cards/Hand.h"
#include "net/ports/IBattleInputState.h"
#include "platform/runtime/Component.h"

namespace tessivar {

// An input state that only remembers what the battle told it.
class FakeInputState final : public IBattleInputState {
public:
    struct Told {
        int side = -1;
        bool isMyTurn = false;
        int energy = 0;
        Hand hand{};
        bool isResolving = false;
        int drawAnimations = 0;
    } told;

    void Initialize(BattleNetGameManager*) override {}
    // Every field returns to its default, so the side becomes -1 again and the count of draw
    // animations restarts at 0.
    void ClearAllState() override { told = {}; }
    void SetMySide(int side) override { told.side = side; }
    int MySide() const override { return told.side; }
    void SetTurn(bool isMyTurn) override { told.isMyTurn = isMyTurn; }
    bool IsMyTurn() const override { return told.isMyTurn; }
    void SetEnergy(int energy, int) override { told.energy = energy; }
    void SetHand(std::span<const CardId> cards) override { CopySlots(cards, told.hand); }
    int HandCount() const override { return CountCards(told.hand); }
    CardId GetCard(int index) const override { return IsHandSlot(index) ? told.hand[index] : CardId::None; }
    // Judged by the energy last passed to SetEnergy, so a cost equal to it still passes: with 3
    // energy, 3 is affordable and 4 is not. A card without content never is.
    bool CanAfford(CardId card) const override {
        return CardContent::Has(card) && CardContent::Get(card).cost <= told.energy;
    }
    void ForceHandRefresh() override {}
    void BeginResolving() override { told.isResolving = true; }
    void EndResolving() override { told.isResolving = false; }
    void BeginDrawAnimation() override { ++told.drawAnimations; }
};

// A board view that only remembers whether it follows the replicated state, and how often it was redrawn.
class FakeBoardView final : public Component, public IBoardView {
public:
    bool isFollowing = true;
    int redraws = 0;

    BoardSide GetBoardSide() const override { return BoardSide::Local; }
    std::string GetBoardName() const override { return "FakeBoardView"; }
    void DisableAutoSync() override { isFollowing = false; }
    void EnableAutoSync() override { isFollowing = true; }
    void SyncAll() override { ++redraws; }
    IUnitView* GetUnitViewByDataIndex(int) override { return nullptr; }
};

} // namespace tessivar
