#pragma once

#include "net/state/BattleState.h"

namespace tessivar {

class NetworkObject;

// Which player sits on which side. Side 0 is filled first, and the two sides are the turn order.
class Seating {
public:
    Seating(BattleState& state, const NetworkObject& network) : state(state), network(network) {}

    // Seats everyone in the session and, in single player, the computer opponent.
    void SeatSessionPlayers();
    void Seat(PlayerRef player);
    // When side 0 is vacated, the other player moves up.
    void Unseat(PlayerRef player);

    bool IsSeated(PlayerRef player) const {
        return !player.IsNone() && (player == state.player[0] || player == state.player[1]);
    }
    int Count() const { return !state.player[0].IsNone() + !state.player[1].IsNone(); }

    // Answers a side for a stranger too: ask `IsSeated` before trusting a sender.
    int GetSideOfPlayer(PlayerRef player) const;
    PlayerRef GetPlayerBySide(int side) const { return state.player[side]; }
    PlayerRef GetNextPlayer(PlayerRef player) const;
    int ActiveSide() const { return GetSideOfPlayer(state.activePlayer); }

    bool IsSinglePlayer() const;
    PlayerRef LocalPlayer() const;
    // Someone else is the active player.
    bool IsWaitingForOpponent() const {
        return !state.activePlayer.IsNone() && state.activePlayer != LocalPlayer();
    }

    // Remembers the local side for the rest of the battle, so that the boards keep their places on screen.
    void FixLocalSide();
    int LocalSide() const;

private:
    BattleState& state;
    const NetworkObject& network;
    int localSide = 0;
};

} // namespace tessivar
