/*
 * Draws one side's cells and units from the battle's state, and lays marks such as selection,
 * targets and taunts over them. Update polls the battle, compares each cell with the cache and
 * redraws what differs, while SyncAll and SyncCell show the battle at once and without popups;
 * both roads end in ShowCell. Awake must have collected a full set of cells, and Bind must have
 * named the battle and the side, before anything is drawn. Polling rests while auto sync is off or
 * the state is ahead of playback.
 */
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

// Reverses each row of four columns: view index 1 shows data index 2, and 4 shows 7. The table is
// its own inverse, since 2 leads back to 1, so one lookup serves both directions.
constexpr std::array<int, CellCount> MirrorXLUT{3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8};

// A unit that the database lacks is shown by its numbers alone.
UnitDef StandInFor(BoardCell cell) {
    // The current health serves as the maximum here, until ShowOccupant finds a maximum above zero
    // in the cell.
    return {.unitType = cell.unitType, .maxHp = cell.hp, .atk = cell.atk};
}

// Popups need a living unit of the same type to count from; a new or replaced occupant is drawn
// afresh. With 5 health on display and 3 in the cell, the last argument is true because health
// fell; at 5 or more it is false.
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

// The order in which AllIn yields the cells becomes their view index. A cell without a unit view
// is left out, so ShowCell can use the unit of a collected cell without a check.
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
    // A gap would shift the view indexes after it, so 11 cells of 12 count as none: with the list
    // empty, GetCell returns null for every index and no cell is drawn.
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
    // Differs from any real side, so the next poll takes the branch for a changed side and draws
    // the whole board.
    cachedSide = std::numeric_limits<int>::min();
    ClearSelection();
}

int BoardWorldView::GetMirroredDataIndex(int viewIndex) const {
    // The range check keeps an index such as -1 out of the table and hands it back unchanged, for
    // GetCell to answer with null.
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
    // Reads the manager unchecked, so Update and SyncAll test it earlier in the same condition.
    return !manager->HasStateAuthority() && manager->IsQueueProcessing();
}

void BoardWorldView::Update() {
    if (!manager || !manager->IsNetSpawned() || !autoSyncEnabled || IsStateAheadOfPlayback()) return;
    if (refreshInterval > 0) {
        // What exceeds the interval is dropped at each poll: with an interval of 0.05 and frames
        // of 0.02, the sum reaches 0.06 on the third frame and starts again from 0.
        accum += Time::Delta();
        if (accum < refreshInterval) return;
        accum = 0;
    }
    const int side = GetViewedSide();
    if (side == cachedSide) return RedrawDiffOnly();
    // The cache stays empty, so the next poll draws every occupied cell once more.
    cachedSide = side;
    cache.fill({});
    RedrawAll();
}

void BoardWorldView::RedrawDiffOnly() {
    if (!manager || cells.empty()) return;
    bool redrawn = false;
    for (int viewIndex = 0; viewIndex < CellCount; ++viewIndex) {
        const BoardCell value = manager->GetCell(GetViewedSide(), GetMirroredDataIndex(viewIndex));
        const BoardCell& last = cache[viewIndex];
        // The owner and the maximum alone change nothing on screen; the flags do: stealth pales a unit, and
        // a granted taunt marks it and its neighbour.
        if (value.unitType == last.unitType && value.hp == last.hp && value.atk == last.atk &&
            value.flags == last.flags)
            continue;
        // The reference called last points at this entry, so the comparison has to come before
        // this line. From here on the same value counts as drawn.
        cache[viewIndex] = value;
        RedrawCell(viewIndex);
        redrawn = true;
    }
    // Waits for the end of the loop, so one refresh covers all the changed cells and a poll
    // without changes skips it.
    if (redrawn) RefreshTauntLooks();
}

// Needs a bound battle: RedrawCell returns without one, but RefreshTauntLooks reads the manager
// unchecked. Update has tested it before it calls this.
void BoardWorldView::RedrawAll() {
    for (int viewIndex = 0; viewIndex < CellCount; ++viewIndex)
        RedrawCell(viewIndex);
    RefreshTauntLooks();
}

void BoardWorldView::RedrawCell(int viewIndex) {
    if (!manager || !GetUnit(viewIndex)) return;
    const int dataIndex = GetMirroredDataIndex(viewIndex);
    ShowCell(dataIndex, manager->GetCell(GetViewedSide(), dataIndex), true);
}

// A broken session takes the state away; the boards then stay as they were under the result. While the
// other peer's state is ahead of its playback, the next poll draws the whole board instead.
void BoardWorldView::SyncAll() {
    if (!manager || !manager->IsNetSpawned() || IsStateAheadOfPlayback()) {
        cachedSide = std::numeric_limits<int>::min();
        return;
    }
    // The cache is not written here, so a cell that changed since the last poll is drawn once more
    // by the next one.
    for (int dataIndex = 0; dataIndex < CellCount; ++dataIndex)
        ShowCell(dataIndex, manager->GetCell(viewSide, dataIndex), false);
    RefreshTauntLooks();
}

void BoardWorldView::SyncCell(int dataIndex) {
    // SyncCellView mirrors the index back: on the enemy board data index 0 becomes view index 3,
    // and then 0 again.
    if (manager && IsCellIndex(dataIndex))
        SyncCellView(GetViewIndexFromData(dataIndex), manager->GetCell(viewSide, dataIndex));
}

// The unit and its numbers come from the value, but taunt and stealth are asked of the battle. A
// caller that passes a value of its own still gets the flags that the battle holds now.
void BoardWorldView::ShowCell(int dataIndex, BoardCell value, bool withPopups) {
    auto* cell = GetCellByDataIndex(dataIndex);
    if (!cell || !manager) return;
    UnitView& unit = *cell->GetUnitView();
    if (value.IsOccupied()) {
        ShowOccupant(unit, value, withPopups);
        unit.SetTaunt(manager->IsCellTaunt(viewSide, dataIndex));
        cell->UpdateStealthVisual(manager->IsCellStealthed(viewSide, dataIndex));
    } else {
        unit.Hide();
        // Without this, the next unit to stand here would take over the mark of the one that left.
        SetActionable(dataIndex, false);
    }
}

void BoardWorldView::RefreshTauntLooks() {
    CellSet taunts, isProtected;
    for (int dataIndex = 0; dataIndex < CellCount; ++dataIndex) {
        taunts.set(dataIndex, manager->IsCellTaunt(viewSide, dataIndex));
        isProtected.set(dataIndex, manager->IsCellProtectedByTaunt(viewSide, dataIndex));
    }
    SetTauntProtectedMask(taunts, isProtected);
}

void BoardWorldView::SelectCell(int dataIndex) {
    // Comes before the index is checked, so an invalid index leaves the board with no selection.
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

// Swapping in -1 makes a second call do nothing, since -1 has no cell.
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
    // The origin and colours are set before SetMask, which refreshes the cells at once and would
    // otherwise use the earlier ones.
    patternOriginIndex = originIndex;
    patternColorMode = colorMode;
    SetMask(patternMask, mask);
}

// An absent mask and an empty one both mark no cell, but the Has queries tell them apart: only an
// absent one gives false.
void BoardWorldView::SetMask(Mask& mask, Mask value) {
    mask = value;
    RefreshAllHighlights();
}

// Masks are by data index, so on the enemy board view index 4 tests bit 7. Without a mask, or off
// the board, the answer is false.
bool BoardWorldView::Holds(const Mask& mask, int viewIndex) const {
    return mask && IsCellIndex(viewIndex) && mask->test(GetMirroredDataIndex(viewIndex));
}

// Writes each mark on every cell, whether it holds or not, so a cell that has left a mask loses
// its mark. The index that a cell gives is taken as a view index, while the pattern origin is
// compared as a data index.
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

// These two masks are not stored, unlike the other four, so RefreshAllHighlights leaves their
// marks alone.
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
    // Without a battle the mark stays as it was. Out of turn it is taken away, and the battle is
    // not asked.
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
