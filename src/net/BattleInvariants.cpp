/*
 * Checks one side of a battle for impossible values and, in builds without NDEBUG, aborts on the
 * first one found. FindBrokenInvariant only reports, and AssertBattleInvariants runs it for both
 * sides. `hasDrained` tells whether a resolution has finished, which decides how strictly an empty
 * cell is judged.
 */
#include "net/BattleInvariants.h"

#include <cstdio>
#include <cstdlib>

#include "content/cards/UnitContent.h"
#include "net/BattleMatch.h"
#include "platform/runtime/Format.h"

namespace tessivar {
namespace {

bool IsSound(const BoardCell& cell, int side, bool hasDrained) {
    // Before the drain, a unit at 0 hit points may still lie in its own side's cell. Afterwards an
    // unoccupied cell must equal a default one.
    if (!cell.IsOccupied()) return cell == BoardCell{} || (!hasDrained && cell.owner == side && cell.hp == 0);
    return cell.owner == side && UnitContent::IsValid(cell.unitType) && cell.hp <= Boards::MaxHpOf(cell) &&
           cell.flags < 2 * CellFlags::GrantedCharge && cell.spare == 0;
}

} // namespace

std::optional<std::string> FindBrokenInvariant(const BattleMatch& match, int side, bool hasDrained) {
    const auto& state = match.state;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!IsSound(state.board[side][cell], side, hasDrained))
            return Format("cell {0} holds impossible values", cell);
        if (state.attacksUsed[side][cell] > match.settings.AttacksPerUnitPerTurn())
            return Format("the unit in cell {0} attacked too often", cell);
    }
    // Energy 3/5 passes and 6/5 fails, as does a cap above the maximum in the settings.
    if (state.energy[side] < 0 || state.energy[side] > state.energyCap[side] ||
        state.energyCap[side] > match.settings.MaxEnergy())
        return Format("energy {0}/{1} is out of range", state.energy[side], state.energyCap[side]);
    if (state.baseHp[side] < 0) return "the base has fewer than 0 hit points";
    if (state.handCount[side] != match.hands.CountHandCards(side)) return "the hand count is not the hand's";
    return std::nullopt;
}

#ifndef NDEBUG
void AssertBattleInvariants(const BattleMatch& match, bool hasDrained) {
    // A peer without state authority returns here unchecked, whatever its own copy holds.
    if (!match.network.HasStateAuthority()) return;
    for (const int side : BothSides) {
        if (const auto broken = FindBrokenInvariant(match, side, hasDrained)) {
            std::fprintf(stderr, "Battle invariant broken %s, turn %d, side %d: %s\n",
                         hasDrained ? "after a resolution" : "by an action", match.state.turnCount, side,
                         broken->c_str());
            std::abort();
        }
    }
}
#endif

} // namespace tessivar
