/*
 * Carries out the queue's board changes on real cells and turns the remaining requests into text
 * notes. Summons, transforms and recruits all end in SummonUnitForQueue, while searches and
 * recruits take their result from the front of `pile` through TakeFromPile.
 */
#include "support/actionqueue/FakeMatch.h"

#include "content/cards/UnitContent.h"
#include "platform/runtime/Format.h"

#include <algorithm>

namespace tessivar {
namespace {

// Clamps before narrowing, since a bare cast would wrap: 300 gives 255 and not 44, and -5 gives
// `least`.
std::uint8_t Byte(int value, int least = 0) {
    return static_cast<std::uint8_t>(std::clamp(value, least, 255));
}

} // namespace

// Through the wire form, so that every test also shows that the other peer accepts what was recorded.
void FakeMatch::BroadcastActionStream() {
    // With nothing to flush, no entry is added to `streams`.
    if (const auto bytes = collector.FlushToBytes()) streams.push_back(ActionStream::FromBytes(*bytes));
}

void FakeMatch::SummonUnitForQueue(int side, int cellIndex, int unitType) {
    const std::uint8_t hp = Byte(UnitContent::GetMaxHp(unitType));
    // Replaces the whole cell, so flags or damage of an earlier occupant do not survive.
    At(side, cellIndex) = {.unitType = static_cast<std::uint16_t>(unitType),
                           .owner = Byte(side),
                           .hp = hp,
                           .atk = Byte(UnitContent::GetAtk(unitType)),
                           .maxHp = hp};
}

void FakeMatch::ApplyHeal(int side, int cellIndex, int amount) {
    BoardCell& cell = At(side, cellIndex);
    // With 3 of 5 hp, a heal of 4 makes 7 and is capped at 5.
    cell.hp = std::min(Byte(cell.hp + amount), cell.maxHp);
}

void FakeMatch::ApplyBuff(int side, int cellIndex, UnitStats buff) {
    BoardCell& cell = At(side, cellIndex);
    cell.atk = Byte(cell.atk + buff.attack);
    // Health stops at 1, so a negative buff cannot kill: 3 of 3 with -5 becomes 1 of 1.
    cell.hp = Byte(cell.hp + buff.hp, 1);
    cell.maxHp = Byte(cell.maxHp + buff.hp, 1);
}

int FakeMatch::BounceUnitToHand(int side, int index) {
    ClearCell(side, index);
    Note("bounce", side, index);
    return 0;
}

void FakeMatch::TransformUnit(int side, int index, int newUnitType) {
    SummonUnitForQueue(side, index, newUnitType);
}

void FakeMatch::DrawCards(int side, int count) {
    Note("draw", side, count);
    // Runs after the note, so whatever the callback adds to `calls` follows the draw.
    if (whileDrawing) whileDrawing();
}

CardId FakeMatch::SearchDeckAndAddToHand(int side, const CardSearchFilter& filter) {
    // The filter's card is only noted; the front of the pile is returned even if it is that card.
    return ToCardId(TakeFromPile("search", side, filter.excludeCardId));
}

CardId FakeMatch::SearchDiscardAndAddToHand(int side, const CardSearchFilter& filter) {
    return ToCardId(TakeFromPile("recover", side, filter.excludeCardId));
}

CardId FakeMatch::AddTopCardToHand(int side) {
    return ToCardId(TakeFromPile("top", side, 1));
}

void FakeMatch::Note(std::string_view what, int side, int number) {
    calls.push_back(Format("{0}({1},{2})", what, side, number));
}

int FakeMatch::TakeFromPile(std::string_view what, int side, int number) {
    Note(what, side, number);
    // An empty pile and a stored 0 both read as a miss, but the stored 0 is used up: {0, 7} misses
    // once, then finds 7.
    if (pile.empty()) return 0;
    const int found = pile.front();
    pile.erase(pile.begin());
    return found;
}

int FakeMatch::Recruit(std::string_view what, int side, int cell) {
    const int unitType = TakeFromPile(what, side, cell);
    if (unitType == 0) return 0;
    // A negative cell asks for the first free one: with 0 and 1 occupied, -1 becomes 2, which ends
    // the loop. A cell given by the caller is used as it is.
    for (int index = 0; cell < 0 && index < CellCount; ++index)
        if (!IsCellOccupied(side, index)) cell = index;
    SummonUnitForQueue(side, cell, unitType);
    return unitType;
}

} // namespace tessivar
