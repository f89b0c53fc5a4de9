/*
 * Keeps the two seats of a match and derives the turn order from them. Seat and Unseat write
 * players through the block and then rebuild the order from the state, which therefore has to show
 * those writes at once. Sides and next players are looked up in the seats or in that order, while
 * the local side is stored by FixLocalSide and read from there.
 */
#include "net/flow/Seating.h"

#include <algorithm>
#include <utility>

#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/SessionRunner.h"

namespace tessivar {

void Seating::SeatSessionPlayers() {
    for (const PlayerRef player : network.Runner()->ActivePlayers())
        Seat(player);
    if (IsSinglePlayer()) Seat(PlayerRef::Computer());
}

void Seating::Seat(PlayerRef player) {
    // Count() doubles as the next free side: with nobody seated it is 0, with one player it is 1.
    // That holds only while side 1 is not taken alone, which is why Unseat moves the other player
    // up.
    if (!IsSeated(player) && Count() < SideCount) block.SetPlayerOf(Count(), player);
    RebuildTurnOrderFromPlayers();
}

void Seating::Unseat(PlayerRef player) {
    if (!IsSeated(player)) return;
    // Side 1 is copied down before it is cleared; the other order would lose the remaining player.
    if (player == state.player[0]) block.SetPlayer0(state.player[1]);
    block.SetPlayer1(PlayerRef::None());
    RebuildTurnOrderFromPlayers();
}

void Seating::RebuildTurnOrderFromPlayers() {
    turnOrder.clear();
    for (const int side : BothSides)
        if (!state.player[side].IsNone()) turnOrder.push_back(state.player[side]);
}

void Seating::EnsureInTurnOrder(PlayerRef player) {
    if (!player.IsNone() && std::ranges::find(turnOrder, player) == turnOrder.end())
        turnOrder.push_back(player);
}

PlayerRef Seating::GetFirstPlayerFallback() const {
    return turnOrder.empty() ? LocalPlayer() : turnOrder.front();
}

std::optional<PerSide<PlayerRef>> Seating::CheckTurnOrder() {
    if (checkedPlayers == state.player) return std::nullopt;
    const auto before = std::exchange(checkedPlayers, state.player);
    RebuildTurnOrderFromPlayers();
    return before;
}

// A none player is side 0's, which no sender and no active player can be.
int Seating::GetSideOfPlayer(PlayerRef player) const {
    if (player.IsNone() || player == state.player[0]) return 0;
    // In single player everyone but side 0's player counts as side 1, even before the computer is
    // seated.
    if (player == state.player[1] || IsSinglePlayer()) return 1;
    const auto found = std::ranges::find(turnOrder, player);
    return found == turnOrder.end() ? 0 : static_cast<int>(found - turnOrder.begin());
}

PlayerRef Seating::GetPlayerBySide(int side) const {
    const std::size_t position = side == 0 ? 0 : 1;
    return position < turnOrder.size() ? turnOrder[position] : PlayerRef::None();
}

PlayerRef Seating::GetNextPlayer(PlayerRef player) const {
    if (turnOrder.empty()) return PlayerRef::None();
    const auto found = std::ranges::find(turnOrder, player);
    if (found == turnOrder.end() || found + 1 == turnOrder.end()) return turnOrder.front();
    return *(found + 1);
}

bool Seating::IsSinglePlayer() const {
    return network.IsSpawned() && network.Runner()->IsSinglePlayer();
}

PlayerRef Seating::LocalPlayer() const {
    return network.IsSpawned() ? network.Runner()->LocalPlayer() : PlayerRef::None();
}

// A late joiner may spawn on a block that does not seat it yet; the free side can only be 1.
void Seating::FixLocalSide() {
    localSide = LocalPlayer() == state.player[0] ? 0 : 1;
}

int Seating::LocalSide() const {
    return network.IsSpawned() ? localSide : 0;
}

} // namespace tessivar
