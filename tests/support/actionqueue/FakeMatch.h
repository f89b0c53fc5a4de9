/*
 * Stands in for the match behind an action queue, so a test can set up state, run actions and read
 * back the outcome. Board calls change `boards`, most other requests append a line to `calls`, and
 * recorded actions gather in a private collector until a broadcast turns them into an entry of
 * `streams`. Queries about bases, hands and energy give preset values that no request alters.
 */
#pragma once

#include "actionqueue/IActionQueueContext.h"
#include "actionqueue/IPileSearchContext.h"
#include "actionqueue/stream/ActionStreamCollector.h"

#include <functional>
#include <string>
#include <vector>

namespace tessivar {

// A match with real boards and nothing else: whatever the queue asks of bases, cards and energy is only
// noted in `calls`.
class FakeMatch final : public IActionQueueContext, public IPileSearchContext {
public:
    std::array<BoardCells, SideCount> boards{};
    // Read by GetBaseHp and changed only by the test: after a noted hit of 5 on side 1, it still
    // answers 10.
    std::array<int, SideCount> baseHp{20, 10};
    // Draws and discards leave these counts alone, so a test that needs another hand size sets it
    // here.
    std::array<int, SideCount> handCount{3, 0};
    // The unit types that searches and recruits find, from the front; 0 is a miss.
    std::vector<int> pile;
    // In call order, as name(side,number): drawing two cards for side 0 gives "draw(0,2)".
    std::vector<std::string> calls;
    // One entry for each broadcast that had something to send.
    std::vector<ActionStream> streams;
    int victoryChecks = 0;
    // Runs inside the executor of a draw.
    std::function<void()> whileDrawing;

    bool HasStateAuthority() const override { return true; }
    // Kept in the collector only; nothing shows in `streams` before BroadcastActionStream.
    void RecordActionToStream(const GameAction& action) override { collector.RecordAction(action); }
    void BroadcastActionStream() override;
    void CheckVictoryCondition() override { ++victoryChecks; }

    const BoardCells& GetBoard(int side) const override { return boards.at(side); }
    void SetCell(int side, int index, BoardCell cell) override { At(side, index) = cell; }
    // Assigns a default cell, so owner, stats and flags go together with the unit.
    void ClearCell(int side, int index) override { At(side, index) = {}; }
    void SummonUnitForQueue(int side, int cellIndex, int unitType) override;
    // The cell itself stays unchanged, so a test looks for the attack in `calls`.
    void IncrementAttacksUsed(int side, int index) override { Note("attacked", side, index); }
    void ApplyHeal(int side, int cellIndex, int amount) override;
    void ApplyBuff(int side, int cellIndex, UnitStats buff) override;
    // Clears this one bit and keeps the unit's other flags.
    void BreakStealth(int side, int index) override { At(side, index).flags &= ~CellFlags::Stealthed; }
    void SilenceUnit(int side, int index) override { Note("silence", side, index); }
    int BounceUnitToHand(int side, int index) override;
    void TransformUnit(int side, int index, int newUnitType) override;
    // The note holds the keyword in place of the cell, which is dropped.
    void GrantKeyword(int side, int, int keywordId) override { Note("keyword", side, keywordId); }

    int GetBaseHp(int side) const override { return baseHp.at(side); }
    void ApplyBaseAttack(int attackerSide, int, int damage) override {
        // Notes the side that is hit, not the attacker: side 0 dealing 3 gives "hitBase(1,3)".
        // This relies on the sides being 0 and 1.
        Note("hitBase", 1 - attackerSide, damage);
    }
    void ApplyBaseHeal(int side, int amount) override { Note("healBase", side, amount); }

    // Stays 0 even after GainEnergy, which leaves only a note.
    int GetCurrentEnergy(int) const override { return 0; }
    int GetMaxEnergy(int) const override { return 0; }
    void GainEnergy(int side, int amount) override { Note("gain", side, amount); }
    void SpendEnergy(int side, int amount) override { Note("spend", side, amount); }

    int GetHandCount(int side) const override { return handCount.at(side); }
    void DrawCards(int side, int count) override;
    void DiscardRandomCards(int side, int count) override { Note("burn", side, count); }
    void DiscardRandomFromDeck(int side, int count) override { Note("mill", side, count); }
    void DiscardRandomFromHand(int side, int count) override { Note("drop", side, count); }
    void PushUnitCardToDiscard(int side, int unitType) override { Note("bury", side, unitType); }
    // The same object serves both interfaces, so searches share `calls` and `pile` with the rest.
    // The caller gets a plain pointer and must not delete it.
    IPileSearchContext* SearchContext() override { return this; }

    // A search notes the card it excludes, a recruit the cell it asks for.
    CardId SearchDeckAndAddToHand(int side, const CardSearchFilter& filter) override;
    CardId SearchDiscardAndAddToHand(int side, const CardSearchFilter& filter) override;
    CardId AddTopCardToHand(int side) override;
    // Returns the unit type placed on the board, or 0 on a miss, which leaves the board as it was.
    // The filter is ignored.
    int SummonFromDeck(int side, const CardSearchFilter&, int cell) override {
        return Recruit("recruit", side, cell);
    }
    int SummonFromDiscard(int side, const CardSearchFilter&, int cell) override {
        return Recruit("revive", side, cell);
    }
    void ShuffleCardIntoDeck(int side, CardId card) override { Note("shuffle", side, ToInt(card)); }

private:
    // Gives a reference into `boards`, so callers edit the cell in place. An invalid side throws
    // instead of touching other memory.
    BoardCell& At(int side, int index) { return boards.at(side).at(index); }
    void Note(std::string_view what, int side, int number);
    int TakeFromPile(std::string_view what, int side, int number);
    int Recruit(std::string_view what, int side, int cell);

    // Holds actions between recording and broadcast.
    ActionStreamCollector collector;
};

} // namespace tessivar
