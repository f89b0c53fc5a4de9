/*
 * Reads energy from the replicated state and writes it back through the block, with each energy
 * write clamped to between zero and the settings' maximum.
 */
#pragma once

#include <algorithm>

#include "net/state/BattleSettings.h"
#include "net/state/ReplicatedBattle.h"

namespace tessivar {

// Each side's energy, and the level it is refilled to at the start of the side's turn.
class EnergyPools {
public:
    EnergyPools(ReplicatedBattle& block, const BattleState& state, const BattleSettings& settings)
        : block(block), state(state), settings(settings) {}

    int Of(int side) const { return state.energy[side]; }

    void SetEnergy(int side, int value) {
        block.SetEnergyOf(side, std::clamp(value, 0, settings.MaxEnergy()));
    }
    void Spend(int side, int amount) { SetEnergy(side, Of(side) - amount); }
    void GainUpToCap(int side, int amount) {
        SetEnergy(side, std::min(Of(side) + amount, state.energyCap[side]));
    }

    void GrantStartTurnEnergy(int side) {
        // The cap grows from its own old value, so unspent energy does not carry over: a cap of 3
        // with 1 per turn gives 4, whatever was left. Storing the energy read back keeps the cap
        // within the maximum too.
        SetEnergy(side, state.energyCap[side] + settings.EnergyPerTurn());
        block.SetEnergyCapOf(side, Of(side));
    }

private:
    ReplicatedBattle& block;
    const BattleState& state;
    const BattleSettings& settings;
};

} // namespace tessivar
