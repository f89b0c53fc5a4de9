#pragma once

#include "net/state/BattleState.h"

namespace tessivar {

// The replicated state, as the rest of the game reads it. It exists only while the battle is spawned on this
// peer: at any other time every accessor throws `std::logic_error`. A broken session despawns the battle at
// once, so test `IsNetSpawned` again after each wait.
class ReplicatedBattle {
public:
    bool IsNetSpawned() const { return isNetSpawned; }

    // The whole block, with the fields that have no accessor below.
    const BattleState& State() const { return Read("State"); }

    const BoardCells& Board0() const { return Read("Board0").board[0]; }
    const BoardCells& Board1() const { return Read("Board1").board[1]; }
    int HandCount0() const { return Read("HandCount0").handCount[0]; }
    int HandCount1() const { return Read("HandCount1").handCount[1]; }
    const auto& AttacksUsed0() const { return Read("AttacksUsed0").attacksUsed[0]; }
    const auto& AttacksUsed1() const { return Read("AttacksUsed1").attacksUsed[1]; }

    GamePhase CurrentPhase() const { return Read("CurrentPhase").currentPhase; }
    int FirstPlayerSide() const { return Read("FirstPlayerSide").firstPlayerSide; }
    bool Mulligan0Done() const { return Read("Mulligan0Done").mulliganDone[0]; }
    bool Mulligan1Done() const { return Read("Mulligan1Done").mulliganDone[1]; }
    TickTimer MulliganTimer() const { return Read("MulliganTimer").mulliganTimer; }

    PlayerRef Player0() const { return Read("Player0").player[0]; }
    PlayerRef Player1() const { return Read("Player1").player[1]; }
    PlayerRef ActivePlayer() const { return Read("ActivePlayer").activePlayer; }
    int TurnCount() const { return Read("TurnCount").turnCount; }
    int CurrentTurnSide() const { return Read("CurrentTurnSide").currentTurnSide; }
    TickTimer TurnTimer() const { return Read("TurnTimer").turnTimer; }
    bool IsResolving() const { return Read("IsResolving").isResolving; }
    TickTimer ResolveTimer() const { return Read("ResolveTimer").resolveTimer; }
    bool IsQueueProcessing() const { return Read("IsQueueProcessing").isQueueProcessing; }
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
    // Side 0's energy for side 0, side 1's for any other side.
    int GetEnergy(int side) const { return Read("Energy").energy[side]; }
    int Fatigue0() const { return Read("Fatigue0").fatigue[0]; }
    int Fatigue1() const { return Read("Fatigue1").fatigue[1]; }
    int FatigueEventId() const { return Read("FatigueEventId").fatigueEventId; }
    int LastFatigueSide() const { return Read("LastFatigueSide").lastFatigueSide; }
    int LastFatigueDamage() const { return Read("LastFatigueDamage").lastFatigueDamage; }
    int LastCombatAttackerSide() const { return Read("LastCombatAttackerSide").lastCombatAttackerSide; }
    int LastCombatBaseDmg() const { return Read("LastCombatBaseDmg").lastCombatBaseDmg; }
    int LastCombatKills() const { return Read("LastCombatKills").lastCombatKills; }
    int LastCombatTotalDmgToUnits() const {
        return Read("LastCombatTotalDmgToUnits").lastCombatTotalDmgToUnits;
    }

    bool MatchEnded() const { return Read("MatchEnded").matchEnded; }
    PlayerRef Winner() const { return Read("Winner").winner; }
    int MatchEventId() const { return Read("MatchEventId").matchEventId; }
    TickTimer ReturnLobbyTimer() const { return Read("ReturnLobbyTimer").returnLobbyTimer; }

protected:
    BattleState state;
    bool isNetSpawned = false;

private:
    const BattleState& Read(const char* property) const {
        if (!isNetSpawned) ThrowNotSpawned(property);
        return state;
    }

    [[noreturn]] static void ThrowNotSpawned(const char* property);
};

} // namespace tessivar
