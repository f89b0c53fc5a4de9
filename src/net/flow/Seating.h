#pragma once

#include <optional>
#include <vector>

#include "net/state/ReplicatedBattle.h"

namespace tessivar {

class NetworkObject;

// Which player sits on which side, and the order of their turns. Side 0 is filled first. The turn order
// holds side 0's player and then side 1's, each while the side is taken; it is rebuilt whenever the seats
// change on this peer, and on every tick when the block brings other players.
class Seating {
public:
    Seating(ReplicatedBattle& block, const BattleState& state, const NetworkObject& network)
        : block(block), state(state), network(network) {}

    // Seats everyone in the session and, in single player, the computer opponent.
    void SeatSessionPlayers();
    void Seat(PlayerRef player);
    // When side 0 is vacated, the other player moves up.
    void Unseat(PlayerRef player);

    const std::vector<PlayerRef>& TurnOrder() const { return turnOrder; }
    void RebuildTurnOrderFromPlayers();
    // Appends a player that is not in the turn order yet; the next rebuild drops it again unless it is
    // seated.
    void EnsureInTurnOrder(PlayerRef player);
    // The turn order's first player, else the local one, else none.
    PlayerRef GetFirstPlayerFallback() const;
    // Rebuilds the turn order when the seats differ from those of the last call, and then answers those.
    std::optional<PerSide<PlayerRef>> CheckTurnOrder();

    bool IsSeated(PlayerRef player) const {
        return !player.IsNone() && (player == state.player[0] || player == state.player[1]);
    }
    int Count() const { return !state.player[0].IsNone() + !state.player[1].IsNone(); }

    // Answers a side for a stranger too: ask `IsSeated` before trusting a sender.
    int GetSideOfPlayer(PlayerRef player) const;
    // The turn order's first player for side 0, its second for any other side; none when it is shorter.
    PlayerRef GetPlayerBySide(int side) const;
    // The one after the player in the turn order, and the first for a player who is not in it.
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
    ReplicatedBattle& block;
    const BattleState& state;
    const NetworkObject& network;
    std::vector<PlayerRef> turnOrder;
    PerSide<PlayerRef> checkedPlayers;
    int localSide = 0;
};

} // namespace tessivar
