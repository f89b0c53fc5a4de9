#pragma once

#include "actionqueue/BoardCell.h"
#include "actionqueue/BoardViews.h"
#include "actionqueue/stream/IClientGameState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Log.h"

namespace tessivar {

// The other peer's copy of boards, bases and energy, kept up to date from the replayed stream. It pushes
// each change to the unit views, whose own redrawing is paused during a replay. It holds no cards, so the
// card operations only log.
class ClientGameState : public Component, public IClientGameState {
public:
    static constexpr int CELL_COUNT = CellCount;
    static constexpr int SIDE_COUNT = SideCount;
    // Where the bases start, and the cap of their heals.
    static constexpr int INITIAL_BASE_HP = 30;

    struct CellState {
        std::uint16_t unitType = 0;
        std::uint16_t hp = 0;
        std::uint16_t atk = 0;
        std::uint16_t maxHp = 0;
        std::uint16_t attacksUsed = 0;
        bool isStealthed = false;

        bool IsOccupied() const { return unitType != 0 && hp != 0; }
        void Clear() { *this = {}; }
    };

    // Also finds the board views in the loaded scenes.
    void SetLocalSide(int side);
    void SetLogging(bool enabled) { log = enabled; }
    void SyncAllUI();
    void DebugPrintState() const;

    void ApplyDamage(int side, int index, int damage, bool resultsInDeath) override;
    void ApplyHeal(int side, int index, int amount) override;
    void ClearCell(int side, int index) override;
    void SpawnUnit(int side, int index, int unitType, int hp, int atk) override;
    void ApplyBuff(int side, int index, UnitStats change) override;

    void ApplyBaseDamage(int side, int damage) override;
    void ApplyBaseHeal(int side, int amount) override;
    void SetEnergy(int side, int current, int max) override;
    void SpendEnergy(int side, int amount) override;
    void GainEnergy(int side, int amount) override;

    void DrawCard(int side, int cardId) override;
    void DiscardCard(int side, int handIndex) override;
    void DiscardFromDeck(int side, int count) override;
    void DiscardFromHand(int side, int count) override;
    void PlayCard(int side, int cardId, int handIndex) override;

    void BreakStealth(int side, int index) override;
    void IncrementAttacksUsed(int side, int index) override;
    void ResetAttacksUsed(int side, int index) override;
    void SilenceUnit(int side, int index) override;
    void BounceUnit(int side, int index) override;
    void TransformUnit(int side, int index, int newUnitType) override;
    void GrantKeyword(int side, int index, int keywordId) override;

    int GetCellHp(int side, int index) const override { return ReadCell(side, index).hp; }
    int GetCellAtk(int side, int index) const override { return ReadCell(side, index).atk; }
    int GetCellUnitType(int side, int index) const override { return ReadCell(side, index).unitType; }
    bool IsCellOccupied(int side, int index) const override { return ReadCell(side, index).IsOccupied(); }
    int GetBaseHp(int side) const override { return IsSide(side) ? sides[side].baseHp : 0; }

    void LoadSnapshot(std::span<const std::uint16_t> data) override;
    StateSnapshot CreateSnapshot() const override;

protected:
    void Awake() override;

private:
    struct SideState {
        std::array<CellState, CELL_COUNT> cells{};
        int baseHp = INITIAL_BASE_HP;
        int energy = 0;
        int maxEnergy = 0;
    };

    // Warns about a side or an index that does not exist.
    static bool ValidateCell(int side, int index);
    CellState ReadCell(int side, int index) const;
    // Null for an invalid cell; FindUnit also for one without a living unit.
    CellState* FindCell(int side, int index);
    CellState* FindUnit(int side, int index);
    void RemoveUnit(std::string_view operation, int side, int index);

    IBoardView* GetBoardView(int side) const;
    IUnitView* GetUnitView(int side, int index) const;
    void UpdateCellUI(int side, int index);
    void RedrawCell(int side, int index);

    std::array<SideState, SIDE_COUNT> sides{};
    BoardViews boardViews;
    int localSide = 0;
    bool log = true;
    SwitchedLog lines{log, "[ClientGameState] "};
};

} // namespace tessivar
