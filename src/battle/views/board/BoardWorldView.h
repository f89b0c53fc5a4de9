#pragma once

#include <limits>
#include <optional>

#include "actionqueue/BattleViews.h"
#include "actionqueue/CellSet.h"
#include "battle/views/board/CellLook.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BattleNetGameManager;
class BoardWorldCellView;
class UnitView;

// One side's twelve cells on screen. It follows the replicated board, except during playback, when the
// visualizer alone changes its units.
//
// The battle numbers cells by data index. The board lists them by view index, from left to right on screen,
// which mirrors the enemy's columns. Masks are by data index.
class BoardWorldView : public tessivar::SceneComponent, public IBoardView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    SCENE_VALUE(bool, isEnemy, SetIsEnemy);
    // Seconds between two polls; at 0 every frame polls.
    SCENE_SETTING(float, refreshInterval) = 0.05f;
    // The layers of the world that the cells and their units are drawn in: the units over every tile and
    // ground effect of both boards, and under the effects in the air.
    SCENE_SETTING(QString, cellSortingLayer) = "Board";
    SCENE_SETTING(QString, unitSortingLayer) = "Units";

    // Starts showing a side of the battle.
    void Bind(BattleNetGameManager& battle, int side);
    int GetViewedSide() const { return viewSide; }
    BoardSide Side() const { return isEnemy ? BoardSide::Enemy : BoardSide::Local; }
    // Figures face right unless they are flipped.
    bool FlipsUnits() const { return isEnemy; }

    // An index off the board maps to itself, and has no cell and no unit.
    int GetMirroredDataIndex(int viewIndex) const;
    int GetViewIndexFromData(int dataIndex) const { return GetMirroredDataIndex(dataIndex); }
    BoardWorldCellView* GetCell(int viewIndex) const;
    BoardWorldCellView* GetCellByDataIndex(int dataIndex) const;
    UnitView* GetUnit(int viewIndex) const;
    UnitView* GetUnitByDataIndex(int dataIndex) const { return GetUnit(GetViewIndexFromData(dataIndex)); }

    BoardSide GetBoardSide() const override { return Side(); }
    std::string GetBoardName() const override { return FromQt(objectName()); }
    void DisableAutoSync() override { autoSyncEnabled = false; }
    void EnableAutoSync() override { autoSyncEnabled = true; }
    void SyncAll() override;
    void SyncCell(int dataIndex);
    // Polling: redraws the cells whose unit, numbers or flags changed since they were last polled, and then
    // the taunt looks of the whole board, since a taunt also protects its neighbour.
    void RedrawDiffOnly();
    // Redraws the cell at a view index from the battle.
    void RedrawCell(int viewIndex);
    void RedrawAll();
    // Shows this value in the cell, whatever the battle holds there.
    void SyncCellView(int viewIndex, BoardCell data) {
        ShowCell(GetMirroredDataIndex(viewIndex), data, false);
    }
    // Null during playback: the mirror's changes would come before their animations.
    IUnitView* GetUnitViewByDataIndex(int dataIndex) override;

    // Only a look: it raises no event.
    void SelectCell(int dataIndex);
    void ClearSelection();
    int SelectedDataIndex() const { return selectedDataIndex; }

    void SetTargetableMask(CellSet mask);
    void ClearTargetableMask() { SetMask(targetableMask, {}); }
    bool HasTargetableMask() const { return targetableMask.has_value(); }
    bool IsTargetable(int viewIndex) const { return Holds(targetableMask, viewIndex); }

    void SetAttackTargetMask(CellSet mask) { SetMask(attackTargetMask, mask); }
    void ClearAttackTargetMask() { SetMask(attackTargetMask, {}); }

    void SetPatternPreviewMask(CellSet mask, int originIndex, PatternColorMode colorMode);
    void ClearPatternPreviewMask() { SetMask(patternMask, {}); }
    bool HasPatternPreviewMask() const { return patternMask.has_value(); }

    void SetBaseAttackMask(CellSet mask);
    void ClearBaseAttackMask() { SetMask(baseAttackMask, {}); }
    bool HasBaseAttackMask() const { return baseAttackMask.has_value(); }
    bool IsBaseAttackable(int viewIndex) const { return Holds(baseAttackMask, viewIndex); }

    void RefreshAllHighlights();
    void SetTauntProtectedMask(CellSet tauntMask, CellSet protectedMask);
    void ClearTauntProtectedMask() { SetTauntProtectedMask({}, {}); }

    // Marks the units that may attack now. `cellIndex` is a data index.
    void RefreshActionableUnits(const BattleNetGameManager* gm, bool isMyTurn, int localSide);
    void RefreshUnitActionable(const BattleNetGameManager* gm, int cellIndex, bool isMyTurn, int localSide);
    void ClearActionableUnits();

private:
    using Mask = std::optional<CellSet>;

    void Awake() override;
    void Update() override;

    bool IsStateAheadOfPlayback() const;
    void RefreshTauntLooks();
    void ShowCell(int dataIndex, BoardCell value, bool withPopups);
    void SetMask(Mask& mask, Mask value);
    bool Holds(const Mask& mask, int viewIndex) const;
    void SetActionable(int dataIndex, bool actionable) const;

    std::vector<BoardWorldCellView*> cells;
    Ref<BattleNetGameManager> manager;
    int viewSide = 0;
    bool autoSyncEnabled = true;
    float accum = 0;
    // What polling last drew in each cell, by view index, and the side that was.
    BoardCells cache{};
    int cachedSide = std::numeric_limits<int>::min();

    int selectedDataIndex = -1;
    Mask targetableMask, attackTargetMask, patternMask, baseAttackMask;
    int patternOriginIndex = -1;
    PatternColorMode patternColorMode = PatternColorMode::Pattern;
};

} // namespace tessivar
