/*
 * Brings about attacks in three ways: by a player's order, by idle units on their own, and by one
 * strike of a side's whole board. An order goes from RequestAttack through the messenger to
 * HandleAttack, which checks it against the current state and hands it to match.resolution; idle
 * units use the same queue without a message. ResolveCombat_RowCol bypasses the queue and writes
 * the units, the base and the combat totals directly. The first two need AttackMode::Manual, while
 * the last is started under AttackMode::Auto.
 */
#include "net/board/Combat.h"

#include "net/BattleMatch.h"
#include "net/MatchContext.h"
#include "net/board/ScanOrder.h"

namespace tessivar {
namespace {

// Totals for each defending cell, gathered before any damage is applied, so every attacker picks
// its target from the board as it stood.
struct RowDamage {
    std::array<int, CellCount> toCells{};
    int toBase = 0;
};

// An empty row passes its damage on to the defender's foremost unit, and only an empty board to the base.
RowDamage SumRowDamage(const AttackRules& rules, int attackerSide) {
    const int defender = OtherSide(attackerSide);
    RowDamage damage;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!rules.IsOccupied(attackerSide, cell)) continue;
        // Occupancy is the only test here, so neither stealth nor taunt steers the damage.
        int target = rules.FindFrontTargetInRow(defender, ToRow(cell));
        if (target < 0) target = rules.FindFrontTargetAnyCellByFront(defender);
        (target < 0 ? damage.toBase : damage.toCells[target]) += rules.GetCell(attackerSide, cell).atk;
    }
    return damage;
}

} // namespace

Combat::Combat(BattleMatch& match) : match(match) {
    // The bound handler keeps a raw pointer to this object, which must therefore stay at its
    // address while messages can arrive. The messenger has to be constructed before this runs.
    match.messenger.On(wire::RPC_Attack, std::bind_front(&Combat::HandleAttack, this));
}

void Combat::RequestAttack(int attackerIndex, int targetIndex) {
    // An early local filter; HandleAttack judges the order again on arrival. A targetIndex off the
    // board stands for the enemy base.
    if (match.state.matchEnded || match.state.isResolving) return;
    if (match.seating.IsWaitingForOpponent())
        Log::Warning("[Combat] RequestAttack: Not my turn");
    else
        match.messenger.Send(wire::RPC_Attack, attackerIndex, targetIndex);
}

void Combat::HandleAttack(PlayerRef sender, int attackerIndex, int targetIndex) {
    if (!match.turns.IsTurnOpen() || match.state.isResolving) return;
    const int side = match.seating.GetSideOfPlayer(sender);
    // The side comes from the sender, not from the message. CheckAttacker has to run first,
    // because CheckTarget derives the attacker's row from an index that it does not test itself.
    if (!CheckAttacker(sender, attackerIndex) || !CheckTarget(side, attackerIndex, targetIndex)) return;
    if (IsCellIndex(targetIndex))
        match.resolution.AttackViaQueue(side, attackerIndex, OtherSide(side), targetIndex);
    else
        match.resolution.AttackBaseViaQueue(side, attackerIndex);
}

bool Combat::CheckAttacker(PlayerRef sender, int attackerIndex) const {
    const auto& rules = match.rules;
    const auto& log = match.log;
    const int side = match.seating.GetSideOfPlayer(sender);
    // The tests from here on cover the ground of CanUnitAttack one by one, so that each refusal
    // logs its own reason; isResolving is left to HandleAttack.
    if (sender != match.state.activePlayer)
        return log.Refuse("[Combat] Attack REJECTED: Not active player. src={0}, active={1}", sender,
                          match.state.activePlayer);
    if (!rules.AcceptsAttackOrders())
        return log.Refuse("[Combat] Attack REJECTED: Attacks are not ordered in mode {0}",
                          match.settings.attackMode);
    // Must precede the occupancy test, as IsOccupied would answer an off-board index from the
    // nearest cell.
    if (!IsCellIndex(attackerIndex))
        return log.Refuse("[Combat] Attack REJECTED: Invalid attackerIndex={0}", attackerIndex);
    if (!rules.IsOccupied(side, attackerIndex))
        return log.Refuse("[Combat] Attack REJECTED: No unit at attackerIndex={0}", attackerIndex);
    if (rules.GetRemainingAttacks(side, attackerIndex) == 0)
        return log.Refuse("[Combat] Attack REJECTED: Unit already attacked. used={0}",
                          rules.GetAttacksUsed(side, attackerIndex));
    if (rules.IsSummoningSick(side, attackerIndex))
        return log.Refuse("[Combat] Attack REJECTED: Unit was just summoned at attackerIndex={0}",
                          attackerIndex);
    return true;
}

bool Combat::CheckTarget(int side, int attackerIndex, int targetIndex) const {
    const auto& rules = match.rules;
    const auto& log = match.log;
    const int enemy = OtherSide(side);
    if (!IsCellIndex(targetIndex))
        return rules.CanAttackBaseFromPosition(side, attackerIndex) ||
               log.Refuse("[Combat] Attack REJECTED: Cannot attack base while enemy units exist");
    // The target need not share the attacker's row; that row matters only for an attack on the
    // base.
    if (!rules.IsOccupied(enemy, targetIndex))
        return log.Refuse("[Combat] Attack REJECTED: No enemy unit at targetIndex={0}", targetIndex);
    if (rules.IsCellProtectedByTaunt(enemy, targetIndex))
        return log.Refuse("[Combat] Attack REJECTED: Target is protected by taunt at index={0}", targetIndex);
    if (rules.IsCellStealthed(enemy, targetIndex))
        return log.Refuse("[Combat] Attack REJECTED: Target is stealthed at index={0}", targetIndex);
    return true;
}

void Combat::AutoAttackIdleUnits(int attackerSide) {
    if (!MatchContext::IsSpeedMode()) return;
    int attacks = 0;
    for (int row = 0; row < BoardRows; ++row)
        for (const int cell : EnumerateRowFrontToBack(attackerSide, row))
            attacks += AutoAttack(attackerSide, cell);
    if (attacks > 0)
        match.log.Info("[Combat] ★ AutoAttack: side={0}, {1} units auto-attacked", attackerSide, attacks);
}

bool Combat::AutoAttack(int side, int attackerIndex) {
    if (!match.rules.CanUnitAttack(side, attackerIndex)) return false;
    // The search covers only the attacker's own row, so a unit facing an empty or wholly stealthed
    // row goes for the base even when other rows hold enemies.
    const int target = match.rules.FindAutoAttackTarget(OtherSide(side), ToRow(attackerIndex));
    if (target >= 0)
        match.resolution.AttackViaQueue(side, attackerIndex, OtherSide(side), target);
    else if (match.rules.CanAttackBaseFromPosition(side, attackerIndex))
        match.resolution.AttackBaseViaQueue(side, attackerIndex);
    else
        return false;
    return true;
}

void Combat::ProcessCombatByMode(int attackerSide) {
    if (match.settings.attackMode == AttackMode::Auto && match.network.HasStateAuthority() &&
        match.seating.Count() == SideCount)
        ResolveCombat_RowCol(ClampSide(attackerSide));
}

void Combat::ResolveCombat_RowCol(int attackerSide) {
    const auto& state = match.state;
    auto& block = match.block;
    const int defender = OtherSide(attackerSide);
    const RowDamage damage = SumRowDamage(match.rules, attackerSide);

    block.SetLastCombatAttackerSide(attackerSide);
    block.SetLastCombatBaseDmg(damage.toBase);
    int kills = 0;
    int dealtToUnits = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        auto unit = match.boards.CopyUnit(defender, cell);
        if (!unit) continue;
        // Damage beyond the unit's hit points is lost. Attackers with 3 and 2 against a unit with
        // 4 add up to 5, of which 4 is dealt and counted; the spare 1 reaches neither another unit
        // nor the base.
        const int dealt = std::min<int>(damage.toCells[cell], unit->hp);
        dealtToUnits += dealt;
        unit->hp = ToCellValue(unit->hp - dealt);
        if (unit->hp == 0) {
            *unit = {};
            ++kills;
        }
        match.boards.SetCell(defender, cell, *unit);
    }
    block.SetLastCombatKills(kills);
    block.SetLastCombatTotalDmgToUnits(dealtToUnits);
    // The base stops at 0, while the damage recorded above is the full total: 10 against a base
    // with 4 left records 10 and leaves 0.
    block.SetBaseHPOf(defender, std::max(0, state.baseHp[defender] - damage.toBase));
    match.log.Info("[Combat] attackerSide={0} dmgApplied + baseDmg={1} | BaseHP0={2} BaseHP1={3}",
                   attackerSide, damage.toBase, state.baseHp[0], state.baseHp[1]);
}

} // namespace tessivar
