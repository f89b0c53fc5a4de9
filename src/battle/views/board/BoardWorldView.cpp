#include "battle/views/board/BoardWorldView.h"

#include "battle/views/board/BoardSideUtil.h"
#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/unit/UnitView.h"
#include "content/cards/UnitContent.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr std::array<int, CellCount> MirrorXLUT{3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8};

// A unit that the database lacks is shown by its numbers alone.
UnitDef StandInFor(BoardCell cell) {
    return {.unitType = cell.unitType, .maxHp = cell.hp, .atk = cell.atk};
}

void ShowOccupant(UnitView& unit, BoardCell cell, bool withPopups) {
    if (withPopups && unit.IsAlive() && unit.UnitType() == cell.unitType)
        unit.UpdateStatsWithPopup({.attack = cell.atk, .hp = cell.hp}, true, true,
                                  cell.hp < unit.DisplayedHp());
    else if (const UnitDef* def = UnitContent::TryGetDef(cell.unitType))
        unit.ShowUnit(*def, {.attack = cell.atk, .hp = cell.hp});
    else
        unit.ShowUnit(StandInFor(cell), {.attack = cell.atk, .hp = cell.hp});
    // A unit that came straight from a pile carries no maximum of its own.
    if (cell.maxHp > 0) unit.SetBaseStats({.attack = unit.BaseAtk(), .hp = cell.maxHp});
}

} // namespace

void BoardWorldView::Awake() {
    int found = 0;
    for (const auto& component : AllIn(*this)) {
        auto* cell = qobject_cast<BoardWorldCellView*>(component);
        if (!cell) continue;
        if (cell->GetUnitView())
            cells.push_back(cell);
        else
            Log::Warning("[BoardWorldView:{0}] cells[{1}] has no UnitView child!", Side(), found);
        ++found;
    }
    // A cell is tapped where it is drawn, so every cell has its collider.
    Log::Info("[BoardWorldView:{0}] Cells: {1}/{3}, colliders: {1}/{3}, unit views: {2}/{3}", Side(), found,
              cells.size(), CellCount);
    if (cells.size() != CellCount) {
        Log::Error("[BoardWorldView:{0}] ❌ cells 배열 부족! 필요: {1}, 현재: {2}", Side(), CellCount,
                   cells.size());
        return cells.clear();
    }
    for (int index = 0; index < CellCount; ++index) {
        cells[index]->Initialize(index);
        cells[index]->SetSortingLayer(FromQt(cellSortingLayer));
        GetUnit(index)->SetSortingLayer(FromQt(unitSortingLayer));
        GetUnit(index)->SetFlipX(FlipsUnits());
    }
}

void BoardWorldView::Bind(BattleNetGameManager& battle, int side) {
    manager = &battle;
    viewSide = side;
    needsFullSync = true;
    ClearSelection();
}

int BoardWorldView::GetMirroredDataIndex(int viewIndex) const {
    return isEnemy && IsCellIndex(viewIndex) ? MirrorXLUT[viewIndex] : viewIndex;
}

BoardWorldCellView* BoardWorldView::GetCell(int viewIndex) const {
    return viewIndex >= 0 && viewIndex < std::ssize(cells) ? cells[viewIndex] : nullptr;
}

BoardWorldCellView* BoardWorldView::GetCellByDataIndex(int dataIndex) const {
    return GetCell(GetViewIndexFromData(dataIndex));
}

UnitView* BoardWorldView::GetUnit(int viewIndex) const {
    const auto* cell = GetCell(viewIndex);
    return cell ? cell->GetUnitView() : nullptr;
}

IUnitView* BoardWorldView::GetUnitViewByDataIndex(int dataIndex) {
    return autoSyncEnabled ? GetUnitByDataIndex(dataIndex) : nullptr;
}

// While the authority's queue runs, the other peer's state already holds what it has yet to be sent and show.
bool BoardWorldView::IsStateAheadOfPlayback() const {
    return !manager->HasStateAuthority() && manager->IsQueueProcessing();
}

void BoardWorldView::Update() {
    if (!manager || !manager->IsNetSpawned() || !autoSyncEnabled || IsStateAheadOfPlayback()) return;
    sinceLastPoll += Time::Delta();
    if (sinceLastPoll < refreshInterval) return;
    sinceLastPoll = 0;

    // One changed cell redraws all, since a taunt also changes the look of its neighbour.
    if (needsFullSync || manager->State().board[viewSide] != drawn) RedrawAll(!needsFullSync);
}

// A broken session takes the state away; the boards then stay as they were under the result.
void BoardWorldView::SyncAll() {
    needsFullSync = !manager || !manager->IsNetSpawned() || IsStateAheadOfPlayback();
    if (!needsFullSync) RedrawAll(false);
}

void BoardWorldView::RedrawAll(bool withPopups) {
    needsFullSync = false;
    for (int index = 0; index < CellCount; ++index)
        RedrawCell(index, withPopups);
}

void BoardWorldView::SyncCell(int dataIndex) {
    if (manager && IsCellIndex(dataIndex)) RedrawCell(dataIndex, false);
}

void BoardWorldView::RedrawCell(int dataIndex, bool withPopups) {
    drawn[dataIndex] = manager->GetCell(viewSide, dataIndex);
    ShowCell(dataIndex, drawn[dataIndex], withPopups);
}

void BoardWorldView::ShowCell(int dataIndex, BoardCell value, bool withPopups) {
    auto* cell = GetCellByDataIndex(dataIndex);
    if (!cell || !manager) return;
    UnitView& unit = *cell->GetUnitView();
    const bool isTaunt = manager->IsCellTaunt(viewSide, dataIndex);
    if (value.IsOccupied()) {
        ShowOccupant(unit, value, withPopups);
        unit.SetTaunt(isTaunt);
        cell->UpdateStealthVisual(manager->IsCellStealthed(viewSide, dataIndex));
    } else {
        unit.Hide();
        SetActionable(dataIndex, false);
    }
    cell->SetTauntUnit(isTaunt);
    cell->SetProtected(manager->IsCellProtectedByTaunt(viewSide, dataIndex));
}

void BoardWorldView::SelectCell(int dataIndex) {
    ClearSelection();
    const int viewIndex = GetViewIndexFromData(dataIndex);
    auto* cell = GetCell(viewIndex);
    if (!cell)
        return Log::Warning(
            "[BoardWorldView:{0}] SelectCell invalid: dataIndex={1}, viewIndex={2}, cells={3}", Side(),
            dataIndex, viewIndex, cells.size());
    selectedDataIndex = dataIndex;
    cell->SetSelected(true, isEnemy);
    Log::Info("[BoardWorldView:{0}] SelectCell: dataIndex={1}, viewIndex={2} (visual only)", Side(),
              dataIndex, viewIndex);
}

void BoardWorldView::ClearSelection() {
    if (auto* cell = GetCellByDataIndex(std::exchange(selectedDataIndex, -1)))
        cell->SetSelected(false, isEnemy);
}

void BoardWorldView::SetTargetableMask(CellSet mask) {
    Log::Info("[BoardWorldView:{0}] SetTargetableMask: {1} cells targetable", Side(), mask.count());
    SetMask(targetableMask, mask);
}

void BoardWorldView::SetBaseAttackMask(CellSet mask) {
    Log::Info("[BoardWorldView:{0}] SetBaseAttackMask: {1} cells base-attackable", Side(), mask.count());
    SetMask(baseAttackMask, mask);
}

void BoardWorldView::SetPatternPreviewMask(CellSet mask, int originIndex, PatternColorMode colorMode) {
    patternOriginIndex = originIndex;
    patternColorMode = colorMode;
    SetMask(patternMask, mask);
}

void BoardWorldView::SetMask(Mask& mask, Mask value) {
    mask = value;
    RefreshAllHighlights();
}

bool BoardWorldView::Holds(const Mask& mask, int viewIndex) const {
    return mask && IsCellIndex(viewIndex) && mask->test(GetMirroredDataIndex(viewIndex));
}

void BoardWorldView::RefreshAllHighlights() {
    for (auto* cell : cells) {
        const int index = cell->DataIndex();
        cell->SetSummonable(Holds(targetableMask, index));
        cell->SetAttackTarget(Holds(attackTargetMask, index), isEnemy);
        if (cell->IsAttackTarget())
            Log::Info("[BoardWorldView:{0}] Attack target: viewIndex={1}, dataIndex={2}, useHighlight={3}",
                      Side(), index, GetMirroredDataIndex(index), isEnemy);
        cell->SetPattern(Holds(patternMask, index), GetMirroredDataIndex(index) == patternOriginIndex,
                         patternColorMode);
        cell->SetBaseAttackable(Holds(baseAttackMask, index));
    }
}

void BoardWorldView::SetTauntProtectedMask(CellSet tauntMask, CellSet protectedMask) {
    for (auto* cell : cells) {
        cell->SetTauntUnit(Holds(tauntMask, cell->DataIndex()));
        cell->SetProtected(Holds(protectedMask, cell->DataIndex()));
    }
}

void BoardWorldView::RefreshActionableUnits(const BattleNetGameManager* gm, bool isMyTurn, int localSide) {
    for (int index = 0; index < CellCount; ++index)
        RefreshUnitActionable(gm, index, isMyTurn, localSide);
}

void BoardWorldView::RefreshUnitActionable(const BattleNetGameManager* gm, int cellIndex, bool isMyTurn,
                                           int localSide) {
    if (!gm) return;
    const int side = BoardSideUtil::ToNetworkSide(Side(), localSide);
    SetActionable(cellIndex, isMyTurn && gm->CanUnitAttack(side, cellIndex));
}

void BoardWorldView::ClearActionableUnits() {
    for (int index = 0; index < CellCount; ++index)
        SetActionable(index, false);
}

void BoardWorldView::SetActionable(int dataIndex, bool actionable) const {
    auto* cell = GetCellByDataIndex(dataIndex);
    if (!cell) return;
    cell->SetActionable(actionable);
    cell->GetUnitView()->SetActionable(actionable);
}

} // namespace tessivar
