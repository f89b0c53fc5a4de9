#include "net/flow/Seating.h"

#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/SessionRunner.h"

namespace tessivar {

void Seating::SeatSessionPlayers() {
    for (const PlayerRef player : network.Runner()->ActivePlayers())
        Seat(player);
    if (IsSinglePlayer()) Seat(PlayerRef::Computer());
}

void Seating::Seat(PlayerRef player) {
    if (!IsSeated(player) && Count() < SideCount) state.player[Count()] = player;
}

void Seating::Unseat(PlayerRef player) {
    if (!IsSeated(player)) return;
    if (player == state.player[0]) state.player[0] = state.player[1];
    state.player[1] = PlayerRef::None();
}

int Seating::GetSideOfPlayer(PlayerRef player) const {
    if (player.IsNone() || player == state.player[0]) return 0;
    return player == state.player[1] || IsSinglePlayer() ? 1 : 0;
}

PlayerRef Seating::GetNextPlayer(PlayerRef player) const {
    return player == state.player[0] && Count() == SideCount ? state.player[1] : state.player[0];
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
