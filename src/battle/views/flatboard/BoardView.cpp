/*
 * Draws one side's board as a grid of buttons and turns clicks on the local player's side into
 * summons or a selection. Update polls the manager at an interval and redraws the cells that
 * differ from `cache`, or the whole grid when the viewed side changes. Display indices count cells
 * as drawn, data indices count them as the manager does; ReadCell and OnCellClicked convert
 * between them. RedrawDisplayCell refreshes the cache and ends a selection whose cell has become
 * occupied.
 */
#include "battle/views/flatboard/BoardView.h"

#include "net/BattleNetGameManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr Color EmptyColor{0.1f, 0.1f, 0.1f, 0.9f};
constexpr Color OwnColor{0.2f, 0.55f, 0.95f, 0.95f};
constexpr Color ForeignColor{0.95f, 0.3f, 0.3f, 0.95f};
constexpr Color UntintedColor{0.25f, 0.25f, 0.25f, 0.95f};
// Its alpha is 0, so adding it brightens a colour without making it more opaque.
constexpr Color FrontLight{0.1f, 0.1f, 0.1f, 0};

// A button's background and content are its items, not its children.
QQuickItem* ItemNamed(QQuickItem* root, QStringView name) {
    // Looks depth first and returns the first match, or null if nothing bears the name.
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = ItemNamed(child, name)) return found;
    }
    return nullptr;
}

} // namespace

void BoardView::Awake() {
    BuildIfNeeded(false);
}

void BoardView::BuildIfNeeded(bool force) {
    // Cells are made in order, so the last one having a button means that the build was completed.
    if (!force && cells.back().button.Item()) return;
    // The cells' container holds nothing else: whatever lies in it is a cell of an earlier build.
    if (QQuickItem* root = cellsRoot.Item())
        for (QQuickItem* child : root->childItems())
            DestroySafe(Widget(child));
    cache = {};
    // An empty side differs from any real one, which makes the next poll redraw the whole grid.
    cachedSide.reset();
    selectedDisplayIndex = selectedDataIndex = -1;
    for (int index = 0; index < CellCount; ++index)
        CreateCell(index);
}

void BoardView::DestroySafe(const Widget& object) {
    object.Destroy();
}

void BoardView::CreateCell(int index) {
    const Button button = cellTemplate.Instantiate(cellsRoot);
    const auto part = [&button](const char16_t* name) { return ItemNamed(button.Item(), name); };
    // Must be stored before the redraw below, which paints through `cells[index]`.
    cells[index] = {part(u"image"), button, part(u"label"), part(u"selectionOverlay")};
    button.SetName(Format("{0}.Cell_{1:D2}", Self().Name(), index));
    button.OnClick(*this, [this, index] { OnCellClicked(index); });
    RedrawDisplayCell(index);
}

void BoardView::Update() {
    if (!IsReady()) return;
    sincePoll += Time::Delta();
    if (sincePoll < refreshInterval) return;
    // Starts again from zero instead of keeping the remainder, so a long frame causes one poll,
    // not several.
    sincePoll = 0;

    // The exchange stores the current side and returns the old one, which is then compared with
    // the current side.
    const bool sideChanged = std::exchange(cachedSide, ResolveViewedSide()) != ResolveViewedSide();
    for (int index = 0; index < CellCount; ++index)
        if (sideChanged || !CellEquals(cache[index], ReadCell(index))) RedrawDisplayCell(index);
}

bool BoardView::IsReady() const {
    return manager && manager->IsNetSpawned();
}

int BoardView::ResolveViewedSide() const {
    if (!manager) return 0;
    // 0 and 1 name a fixed side and larger values count as 1. Of the negative values, OpponentSide
    // gives the other side and the rest give the local one.
    if (viewSide >= 0) return std::min(viewSide, 1);
    return viewSide == OpponentSide ? OtherSide(manager->GetLocalSide()) : manager->GetLocalSide();
}

int BoardView::MapDisplayIndexToDataIndex(int viewedSide, int displayIndex) const {
    // The local side is mirrored only if `mirrorEvenIfLocal` is set.
    if (!manager || !mirrorOpponent || (!mirrorEvenIfLocal && viewedSide == manager->GetLocalSide()))
        return displayIndex;
    const int column = displayIndex % BoardCols;
    const int row = displayIndex / BoardCols;
    // On a board of 4 columns and 3 rows, display index 1 would become 2 with `mirrorX`, 9 with
    // `mirrorY` and 10 with both.
    return (mirrorX ? BoardCols - 1 - column : column) + BoardCols * (mirrorY ? BoardRows - 1 - row : row);
}

BoardCell BoardView::ReadCell(int displayIndex) const {
    const int side = ResolveViewedSide();
    return IsReady() ? manager->GetCell(side, MapDisplayIndexToDataIndex(side, displayIndex)) : BoardCell{};
}

void BoardView::RedrawDisplayCell(int displayIndex) {
    // Also drops the -1 that SetSelection and ClearSelection pass when nothing was selected.
    if (!IsCellIndex(displayIndex)) return;
    const auto cell = cache[displayIndex] = ReadCell(displayIndex);
    const bool selected =
        displayIndex == selectedDisplayIndex && manager && ResolveViewedSide() == manager->GetLocalSide();
    // ClearSelection resets the index before it redraws this same cell, so the nested call does
    // not come back here and does the painting.
    if (selected && cell.IsOccupied()) return ClearSelection();
    ApplyCellVisual(ResolveViewedSide(), displayIndex, cell);
}

void BoardView::ApplyCellVisual(int viewSideResolved, int displayIndex, const BoardCell& cell) const {
    const bool selected =
        displayIndex == selectedDisplayIndex && manager && viewSideResolved == manager->GetLocalSide();
    const auto& ui = cells[displayIndex];
    ui.label.SetText(LabelOf(displayIndex, cell));
    ui.image.SetColor(ColorOf(displayIndex, cell, selected));
    ui.selectionOverlay.SetActive(selected);
}

std::string BoardView::LabelOf(int displayIndex, const BoardCell& cell) const {
    if (!cell.IsOccupied()) return showIndex ? std::to_string(displayIndex) : "";
    const auto unit = Format("{0}\n{1}/{2}", UnitShortName(cell.unitType), int{cell.hp}, int{cell.atk});
    return showIndex ? Format("{0}\n{1}", displayIndex, unit) : unit;
}

Color BoardView::ColorOf(int displayIndex, const BoardCell& cell, bool selected) const {
    if (!cell.IsOccupied()) {
        const bool lit = selected && highlightSelectedCell && clickSelectsCell;
        return Lerp(EmptyColor, Color{}, lit ? Clamp01(selectedHighlightStrength) : 0);
    }
    // The owner is compared with the side on view, not with the local one: on the opponent's
    // board, the opponent's units get OwnColor.
    const Color color = !tintByOwner                        ? UntintedColor
                        : cell.owner == ResolveViewedSide() ? OwnColor
                                                            : ForeignColor;
    // The front is a column, the last or the first: with 4 columns, indices 3, 7, 11 or 0, 4, 8.
    // It goes by display index, so mirroring the data does not move it.
    const bool inFront = displayIndex % BoardCols == (frontIsRight ? BoardCols - 1 : 0);
    return tintFrontRow && inFront ? color + FrontLight : color;
}

void BoardView::OnCellClicked(int displayIndex) {
    Log::Info("[BoardView] Click display={0} on {1}", displayIndex, Self().Name());
    // This switch blocks selecting as well as summoning.
    if (!clickToSummon) return Log::Info("[BoardView] BLOCKED: clickToSummon=false");
    if (!manager) return Log::Info("[BoardView] BLOCKED: manager=null");
    if (!IsReady()) return Log::Info("[BoardView] BLOCKED: IsNetSpawned=false");
    const int side = ResolveViewedSide();
    Log::Info("[BoardView] viewSide={0}, side={1}, localSide={2}", viewSide, side, manager->GetLocalSide());
    if (side != manager->GetLocalSide())
        return Log::Info("[BoardView] BLOCKED: side({0}) != localSide({1})", side, manager->GetLocalSide());

    const int dataIndex = MapDisplayIndexToDataIndex(side, displayIndex);
    const bool occupied = ReadCell(displayIndex).IsOccupied();
    Log::Info("[BoardView] dataIdx={0}, occupied={1}, clickSelectsCell={2}", dataIndex, occupied,
              clickSelectsCell);
    // Selecting takes precedence: a click summons only with `summonOnClick` on and
    // `clickSelectsCell` off, and otherwise selects or deselects an empty cell.
    const bool summons = summonOnClick && !clickSelectsCell;
    if (occupied) {
        if (!summons) Log::Info("[BoardView] BLOCKED: cell occupied");
    } else if (summons) {
        // Takes the data index, since the manager knows nothing of mirroring. The unit appears
        // once a later redraw reads it from the manager.
        manager->RequestSummon(dataIndex, summonUnitType);
        ClearSelection();
    } else if (displayIndex == selectedDisplayIndex) {
        Log::Info("[BoardView] ClearSelection (toggle off)");
        ClearSelection();
    } else {
        Log::Info("[BoardView] SetSelection display={0}, data={1}", displayIndex, dataIndex);
        SetSelection(displayIndex, dataIndex);
    }
}

void BoardView::SetSelection(int displayIndex, int dataIndex) {
    // Both indices change before the event is raised, so subscribers find the new selection in
    // place. The redraws follow and show whatever selection the subscribers leave.
    const int previous = std::exchange(selectedDisplayIndex, displayIndex);
    selectedDataIndex = dataIndex;
    Log::Info(
        "[BoardView] SetSelection DONE: _selectedDisplayIndex={0}, _selectedDataIndex={1}, subscribers={2}",
        selectedDisplayIndex, selectedDataIndex, LocalCellSelected.SubscriberCount());
    LocalCellSelected(dataIndex);
    RedrawDisplayCell(previous);
    RedrawDisplayCell(displayIndex);
}

void BoardView::ClearSelection() {
    selectedDataIndex = -1;
    // The index is already -1 when the redraw runs, so the cell is painted unselected.
    // LocalCellSelected is not raised for a cleared selection.
    RedrawDisplayCell(std::exchange(selectedDisplayIndex, -1));
}

std::string_view BoardView::UnitShortName(int unitType) {
    constexpr std::string_view Names[] = {"S", "T", "A"};
    // Types count from 1: 1 gives "S" and 3 gives "A", while 0 and 4 give "?".
    return unitType >= 1 && unitType <= std::ssize(Names) ? Names[unitType - 1] : "?";
}

bool BoardView::CellEquals(const BoardCell& a, const BoardCell& b) {
    // Covers the fields that a cell's label and colour are made from. Another field that is to be
    // drawn must be compared here too, or polling would miss its changes.
    return a.unitType == b.unitType && a.owner == b.owner && a.hp == b.hp && a.atk == b.atk;
}

} // namespace tessivar
