/*
 * Puts a spawn check in front of the reads and writes of one battle block. Getters pass through
 * Read and setters through Write, which throw with the property's name while the flag is down and
 * otherwise hand out the block itself. The setters that take a side forward to those for a fixed
 * side and so get the same check. A write changes the local block alone, one field at a time, and
 * no value is validated, so fields that belong together need a call each.
 */
#pragma once

#include "net/state/BattleState.h"

namespace tessivar {

// The replicated state, as the rest of the game reads it and as the authority writes it. It exists only while
// the battle is spawned on this peer: at any other time every accessor throws `std::logic_error`. A broken
// session despawns the battle at once, so test `IsNetSpawned` again after each wait.
class ReplicatedBattle {
public:
    bool IsNetSpawned() const { return isNetSpawned; }

    // The whole block, with the fields that have no accessor below.
    const BattleState& State() const { return Read("State"); }

    // A reference into the block, not a copy: it shows later writes, and using it after the battle
    // despawns is no longer checked. Copy the cells to compare a board before and after a change.
    const BoardCells& Board0() const { return Read("Board0").board[0]; }
    const BoardCells& Board1() const { return Read("Board1").board[1]; }
    int HandCount0() const { return Read("HandCount0").handCount[0]; }
    int HandCount1() const { return Read("HandCount1").handCount[1]; }
    const auto& AttacksUsed0() const { return Read("AttacksUsed0").attacksUsed[0]; }
    const auto& AttacksUsed1() const { return Read("AttacksUsed1").attacksUsed[1]; }

    // Do not wait for Ended here: that value is reserved, and MatchEnded tells that the match is
    // over.
    GamePhase CurrentPhase() const { return Read("CurrentPhase").currentPhase; }
    int FirstPlayerSide() const { return Read("FirstPlayerSide").firstPlayerSide; }
    bool Mulligan0Done() const { return Read("Mulligan0Done").mulliganDone[0]; }
    bool Mulligan1Done() const { return Read("Mulligan1Done").mulliganDone[1]; }
    TickTimer MulliganTimer() const { return Read("MulliganTimer").mulliganTimer; }

    PlayerRef Player0() const { return Read("Player0").player[0]; }
    PlayerRef Player1() const { return Read("Player1").player[1]; }
    PlayerRef ActivePlayer() const { return Read("ActivePlayer").activePlayer; }
    int TurnCount() const { return Read("TurnCount").turnCount; }
    // -1, the block's initial value, means no side. Test for it before using the result as an
    // index, because PerSide reads -1 as side 0.
    int CurrentTurnSide() const { return Read("CurrentTurnSide").currentTurnSide; }
    TickTimer TurnTimer() const { return Read("TurnTimer").turnTimer; }
    // While this is true, the pending values below describe the played card that waits for
    // ResolveTimer.
    bool IsResolving() const { return Read("IsResolving").isResolving; }
    TickTimer ResolveTimer() const { return Read("ResolveTimer").resolveTimer; }
    bool IsQueueProcessing() const { return Read("IsQueueProcessing").isQueueProcessing; }
    // The four pending fields are unsigned and narrower than int, so these reads cannot return a
    // negative number.
    int PendingCardId() const { return Read("PendingCardId").pendingCardId; }
    int PendingCasterSide() const { return Read("PendingCasterSide").pendingCasterSide; }
    int PendingHandIndex() const { return Read("PendingHandIndex").pendingHandIndex; }
    int PendingTargetIndex() const { return Read("PendingTargetIndex").pendingTargetIndex; }
    int TurnEventId() const { return Read("TurnEventId").turnEventId; }
    bool LastTurnWasTimeout() const { return Read("LastTurnWasTimeout").lastTurnWasTimeout; }
    PlayerRef LastTurnPlayer() const { return Read("LastTurnPlayer").lastTurnPlayer; }

    int BaseHP0() const { return Read("BaseHP0").baseHp[0]; }
    int BaseHP1() const { return Read("BaseHP1").baseHp[1]; }
    int Energy0() const { return Read("Energy0").energy[0]; }
    int Energy1() const { return Read("Energy1").energy[1]; }
    int EnergyCap0() const { return Read("EnergyCap0").energyCap[0]; }
    int EnergyCap1() const { return Read("EnergyCap1").energyCap[1]; }
    // Side 0's energy for side 0 and below, side 1's for any side above it.
    int GetEnergy(int side) const { return Read("Energy").energy[side]; }
    int Fatigue0() const { return Read("Fatigue0").fatigue[0]; }
    int Fatigue1() const { return Read("Fatigue1").fatigue[1]; }
    int FatigueEventId() const { return Read("FatigueEventId").fatigueEventId; }
    int LastFatigueSide() const { return Read("LastFatigueSide").lastFatigueSide; }
    int LastFatigueDamage() const { return Read("LastFatigueDamage").lastFatigueDamage; }
    // Of use under AttackMode::Auto alone; attacks that the players order leave these four as they
    // are.
    int LastCombatAttackerSide() const { return Read("LastCombatAttackerSide").lastCombatAttackerSide; }
    int LastCombatBaseDmg() const { return Read("LastCombatBaseDmg").lastCombatBaseDmg; }
    int LastCombatKills() const { return Read("LastCombatKills").lastCombatKills; }
    int LastCombatTotalDmgToUnits() const {
        return Read("LastCombatTotalDmgToUnits").lastCombatTotalDmgToUnits;
    }

    bool MatchEnded() const { return Read("MatchEnded").matchEnded; }
    // Nobody after a draw, so ask MatchEnded, not this, whether the match is over.
    PlayerRef Winner() const { return Read("Winner").winner; }
    int MatchEventId() const { return Read("MatchEventId").matchEventId; }
    TickTimer ReturnLobbyTimer() const { return Read("ReturnLobbyTimer").returnLobbyTimer; }

    // The authority's writes, one for each property. They throw as the reads do outside the spawn, and a
    // value wider than its field keeps only its low bytes. The boards and the attack counters are written
    // cell by cell; an index off the board throws `std::out_of_range`.
    void SetBoard0(int index, BoardCell cell) { CellOf(Write("Board0").board[0], index) = cell; }
    // Write runs before the index is looked at, so outside the spawn a bad index still gives the
    // spawn error. std::out_of_range derives from std::logic_error, so a caller that treats the
    // two differently must catch out_of_range first.
    void SetBoard1(int index, BoardCell cell) { CellOf(Write("Board1").board[1], index) = cell; }
    void SetHandCount0(int value) { Write("HandCount0").handCount[0] = value; }
    void SetHandCount1(int value) { Write("HandCount1").handCount[1] = value; }
    void SetAttacksUsed0(int index, int value) {
        // The cast keeps the low 8 bits: 256 is stored as 0 and -1 as 255.
        CellOf(Write("AttacksUsed0").attacksUsed[0], index) = static_cast<std::uint8_t>(value);
    }
    void SetAttacksUsed1(int index, int value) {
        CellOf(Write("AttacksUsed1").attacksUsed[1], index) = static_cast<std::uint8_t>(value);
    }

    void SetCurrentPhase(GamePhase value) { Write("CurrentPhase").currentPhase = value; }
    // Stores whatever it gets, but ProblemWithBlock reports a block whose value is neither -1 nor
    // a side.
    void SetFirstPlayerSide(int value) { Write("FirstPlayerSide").firstPlayerSide = value; }
    void SetMulligan0Done(bool value) { Write("Mulligan0Done").mulliganDone[0] = value; }
    void SetMulligan1Done(bool value) { Write("Mulligan1Done").mulliganDone[1] = value; }
    void SetMulliganTimer(TickTimer value) { Write("MulliganTimer").mulliganTimer = value; }

    void SetPlayer0(PlayerRef value) { Write("Player0").player[0] = value; }
    void SetPlayer1(PlayerRef value) { Write("Player1").player[1] = value; }
    void SetActivePlayer(PlayerRef value) { Write("ActivePlayer").activePlayer = value; }
    void SetTurnCount(int value) { Write("TurnCount").turnCount = value; }
    void SetCurrentTurnSide(int value) { Write("CurrentTurnSide").currentTurnSide = value; }
    void SetTurnTimer(TickTimer value) { Write("TurnTimer").turnTimer = value; }
    void SetIsResolving(bool value) { Write("IsResolving").isResolving = value; }
    void SetResolveTimer(TickTimer value) { Write("ResolveTimer").resolveTimer = value; }
    void SetIsQueueProcessing(bool value) { Write("IsQueueProcessing").isQueueProcessing = value; }
    void SetPendingCardId(int value) {
        Write("PendingCardId").pendingCardId = static_cast<std::uint16_t>(value);
    }
    void SetPendingCasterSide(int value) {
        // -1 becomes 255 here, and PerSide reads any number above 0 as side 1, so a missing caster
        // would turn into side 1.
        Write("PendingCasterSide").pendingCasterSide = static_cast<std::uint8_t>(value);
    }
    void SetPendingHandIndex(int value) {
        Write("PendingHandIndex").pendingHandIndex = static_cast<std::uint16_t>(value);
    }
    void SetPendingTargetIndex(int value) {
        // 16 bits are kept, so -1 would read back as 65535 and not match TargetIndexNone. Pass 255
        // for no cell or the base.
        Write("PendingTargetIndex").pendingTargetIndex = static_cast<std::uint16_t>(value);
    }
    void SetTurnEventId(int value) { Write("TurnEventId").turnEventId = value; }
    void SetLastTurnWasTimeout(bool value) { Write("LastTurnWasTimeout").lastTurnWasTimeout = value; }
    void SetLastTurnPlayer(PlayerRef value) { Write("LastTurnPlayer").lastTurnPlayer = value; }

    // Stored as given, below 0 too; a limit on hit points has to be applied before the call.
    void SetBaseHP0(int value) { Write("BaseHP0").baseHp[0] = value; }
    void SetBaseHP1(int value) { Write("BaseHP1").baseHp[1] = value; }
    // Energy and its cap are not compared, so lowering EnergyCap0 leaves a higher Energy0 in
    // place.
    void SetEnergy0(int value) { Write("Energy0").energy[0] = value; }
    void SetEnergy1(int value) { Write("Energy1").energy[1] = value; }
    void SetEnergyCap0(int value) { Write("EnergyCap0").energyCap[0] = value; }
    void SetEnergyCap1(int value) { Write("EnergyCap1").energyCap[1] = value; }
    void SetFatigue0(int value) { Write("Fatigue0").fatigue[0] = value; }
    void SetFatigue1(int value) { Write("Fatigue1").fatigue[1] = value; }
    void SetFatigueEventId(int value) { Write("FatigueEventId").fatigueEventId = value; }
    void SetLastFatigueSide(int value) { Write("LastFatigueSide").lastFatigueSide = value; }
    void SetLastFatigueDamage(int value) { Write("LastFatigueDamage").lastFatigueDamage = value; }
    void SetLastCombatAttackerSide(int value) {
        Write("LastCombatAttackerSide").lastCombatAttackerSide = value;
    }
    void SetLastCombatBaseDmg(int value) { Write("LastCombatBaseDmg").lastCombatBaseDmg = value; }
    void SetLastCombatKills(int value) { Write("LastCombatKills").lastCombatKills = value; }
    void SetLastCombatTotalDmgToUnits(int value) {
        Write("LastCombatTotalDmgToUnits").lastCombatTotalDmgToUnits = value;
    }

    // Sets the flag alone: the phase, the winner and the return timer keep their values until
    // their own setters are called.
    void SetMatchEnded(bool value) { Write("MatchEnded").matchEnded = value; }
    void SetWinner(PlayerRef value) { Write("Winner").winner = value; }
    void SetMatchEventId(int value) { Write("MatchEventId").matchEventId = value; }
    void SetReturnLobbyTimer(TickTimer value) { Write("ReturnLobbyTimer").returnLobbyTimer = value; }

    // The pairs above for one side: side 0's for side 0, side 1's for any side above it, and, as the
    // reads of `State` have it, side 0's for a side below 0.
    void SetBoardOf(int side, int index, BoardCell cell) {
        side > 0 ? SetBoard1(index, cell) : SetBoard0(index, cell);
    }
    void SetAttacksUsedOf(int side, int index, int value) {
        side > 0 ? SetAttacksUsed1(index, value) : SetAttacksUsed0(index, value);
    }
    void SetHandCountOf(int side, int value) { side > 0 ? SetHandCount1(value) : SetHandCount0(value); }
    void SetMulliganDoneOf(int side, bool value) {
        side > 0 ? SetMulligan1Done(value) : SetMulligan0Done(value);
    }
    void SetPlayerOf(int side, PlayerRef value) { side > 0 ? SetPlayer1(value) : SetPlayer0(value); }
    void SetBaseHPOf(int side, int value) { side > 0 ? SetBaseHP1(value) : SetBaseHP0(value); }
    void SetEnergyOf(int side, int value) { side > 0 ? SetEnergy1(value) : SetEnergy0(value); }
    void SetEnergyCapOf(int side, int value) { side > 0 ? SetEnergyCap1(value) : SetEnergyCap0(value); }
    void SetFatigueOf(int side, int value) { side > 0 ? SetFatigue1(value) : SetFatigue0(value); }

protected:
    // Code in a derived class that touches this directly bypasses the spawn check. The block is a
    // plain member, so it outlives the spawn and keeps its old bytes until something overwrites
    // them.
    BattleState state;
    bool isNetSpawned = false;

private:
    // The property name serves the error text alone, so a wrong one misleads whoever reads the
    // error but does not change the value returned.
    const BattleState& Read(const char* property) const {
        if (!isNetSpawned) ThrowNotSpawned(property);
        return state;
    }

    // Not const, unlike Read, so code that holds a const ReplicatedBattle can read the block but
    // not change it.
    BattleState& Write(const char* property) {
        if (!isNetSpawned) ThrowNotSpawned(property);
        return state;
    }
    template <class Cells>
    static typename Cells::value_type& CellOf(Cells& cells, int index) {
        // A negative index turns into a huge unsigned number, so -1 throws like an index past the
        // end instead of touching the bytes before the array.
        return cells.at(static_cast<std::size_t>(index));
    }

    // Must not return: Read and Write would go on to hand out the block, and returning from a
    // noreturn function is undefined behaviour.
    [[noreturn]] static void ThrowNotSpawned(const char* property);
};

} // namespace tessivar
