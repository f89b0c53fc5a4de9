#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "content/cards/UnitStats.h"

namespace tessivar {

// Both bases, both energies and both energy caps, then six values for each cell of side 0 and of side 1:
// unit type, hit points, attack, maximum hit points, attacks used, stealthed.
inline constexpr std::size_t SNAPSHOT_SIZE = 150;
using StateSnapshot = std::array<std::uint16_t, SNAPSHOT_SIZE>;

// What a replayed action stream does to the other peer's copy of the match.
class IClientGameState {
public:
    virtual void ApplyDamage(int side, int index, int damage, bool resultsInDeath) = 0;
    virtual void ApplyHeal(int side, int index, int amount) = 0;
    virtual void ClearCell(int side, int index) = 0;
    virtual void SpawnUnit(int side, int index, int unitType, int hp, int atk) = 0;
    virtual void ApplyBuff(int side, int index, UnitStats change) = 0;

    virtual void ApplyBaseDamage(int side, int damage) = 0;
    virtual void ApplyBaseHeal(int side, int amount) = 0;
    virtual void SetEnergy(int side, int current, int max) = 0;
    virtual void SpendEnergy(int side, int amount) = 0;
    virtual void GainEnergy(int side, int amount) = 0;

    virtual void DrawCard(int side, int cardId) = 0;
    virtual void DiscardCard(int side, int handIndex) = 0;
    virtual void DiscardFromDeck(int side, int count) = 0;
    virtual void DiscardFromHand(int side, int count) = 0;
    virtual void PlayCard(int side, int cardId, int handIndex) = 0;

    virtual void BreakStealth(int side, int index) = 0;
    virtual void IncrementAttacksUsed(int side, int index) = 0;
    virtual void ResetAttacksUsed(int side, int index) = 0;
    virtual void SilenceUnit(int side, int index) = 0;
    virtual void BounceUnit(int side, int index) = 0;
    virtual void TransformUnit(int side, int index, int newUnitType) = 0;
    virtual void GrantKeyword(int side, int index, int keywordId) = 0;

    virtual int GetCellHp(int side, int index) const = 0;
    virtual int GetCellAtk(int side, int index) const = 0;
    virtual int GetCellUnitType(int side, int index) const = 0;
    virtual bool IsCellOccupied(int side, int index) const = 0;
    virtual int GetBaseHp(int side) const = 0;

    // Replaces the whole copy; data shorter than a snapshot changes nothing.
    virtual void LoadSnapshot(std::span<const std::uint16_t> data) = 0;
    virtual StateSnapshot CreateSnapshot() const = 0;

protected:
    ~IClientGameState() = default;
};

} // namespace tessivar
