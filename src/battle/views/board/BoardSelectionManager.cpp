/*
 * Finds the board cell under a press and reports it through events, keeping for each side its
 * board and the data index last clicked. A press arrives by two ways: `Stage` announces it for the
 * window, and `OnPressed` follows if it comes down to this area. The second way handles it at
 * once; a press still pending at the next `Update` was taken by a control above. Both ways end in
 * `HandlePress`, which raises the cell's event and then the one for a unit or an empty cell.
 * Selections and masks are passed on to the boards and change only when a caller asks.
 */
#include "battle/views/board/BoardSelectionManager.h"

#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/unit/UnitView.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "ui/camera/Camera.h"
#include "ui/scene/Stage.h"

namespace tessivar {
namespace {

// Both pointers are set together or both are null.
struct Hit {
    BoardWorldView* board = nullptr;
    BoardWorldCellView* cell = nullptr;
};

// Cells are listed from the far row to the near one, so the last figure that is hit is the one in front.
Hit HitAt(QPointF windowPlace) {
    // Kept apart so that a figure wins over any tile, even one found later. A press on a tall unit
    // that covers the tile behind it therefore counts for the unit's own cell.
    Hit tile, figure;
    for (auto* board : FindComponents<BoardWorldView>()) {
        // The loop ends at the first index for which `GetCell` gives null.
        for (int index = 0; auto* cell = board->GetCell(index); ++index) {
            const QQuickItem* collider = cell->CellCollider();
            if (collider && collider->contains(collider->mapFromScene(windowPlace))) tile = {board, cell};
            if (cell->GetUnitView()->Covers(windowPlace)) figure = {board, cell};
        }
    }
    return figure.cell ? figure : tile;
}

std::string NameOf(const BoardWorldView* board) {
    return board ? board->GetBoardName() : "null";
}

} // namespace

void BoardSelectionManager::Awake() {
    // A duplicate returns before it subscribes, so it never reacts to a press.
    if (!ClaimInstance(this)) return Log::Warning("[BoardSelectionManager] Duplicate instance destroyed");
    raycastCamera = FindComponent<Camera>();
    Stage::Current().OnPress.Subscribe(*this, [this](QPointF place) { pressAbove = place; });
    OnPressed.Subscribe(*this, [this](QPointF place) {
        // Clearing the pending press keeps `Update` from handling the same one a second time.
        pressAbove.reset();
        HandlePress(place);
    });
}

// By the next frame the window has handed the press to whatever takes it.
void BoardSelectionManager::Update() {
    // The press is taken out before the checks, so one made while input is off is dropped and
    // doesn't fire once input is on again.
    const auto place = std::exchange(pressAbove, std::nullopt);
    if (!place || !inputEnabled) return;
    if (ignoreUIClicks) return lines.Info("Click ignored - over UI");
    HandlePress(*place);
}

BoardWorldCellView* BoardSelectionManager::CellAt(QPointF windowPlace) {
    return HitAt(windowPlace).cell;
}

void BoardSelectionManager::HandlePress(QPointF windowPlace) {
    // Needed here too, since a press through `OnPressed` doesn't pass the check in `Update`.
    if (!inputEnabled) return;
    if (!raycastCamera) raycastCamera = FindComponent<Camera>();
    if (!raycastCamera) return;
    auto [board, cell] = HitAt(windowPlace);
    // With a limit of 200, a cell at exactly 200 is still in reach.
    if (cell && (cell->WorldPosition() - raycastCamera->Position().get()).Length() > raycastMaxDistance)
        cell = nullptr;
    if (!cell) {
        lines.Info("Empty click (raycast miss)");
        // Forgets the last index on both sides, but the boards keep their selection until someone
        // clears it.
        local.lastClickedIndex = enemy.lastClickedIndex = -1;
        return OnEmptyClicked();
    }

    const BoardSide side = board->Side();
    // Cells count in view order. From here on the stored index and the events use the data index,
    // and mixing the two would address the wrong cell on a mirrored board. The index is stored
    // before the cell's event, so a subscriber can already read it; the other side's index stays
    // as it was.
    const int dataIndex = board->GetMirroredDataIndex(cell->DataIndex());
    UnitView* unit = cell->GetUnitView();
    lines.Info("Cell clicked: side={0}, viewIndex={1}, dataIndex={2}, unitView={3}", side, cell->DataIndex(),
               dataIndex, FromQt(unit->objectName()));
    (side == BoardSide::Enemy ? enemy : local).lastClickedIndex = dataIndex;
    (side == BoardSide::Enemy ? OnEnemyCellClicked : OnLocalCellClicked)(dataIndex, cell);

    // The view stays for the whole battle; its figure is what comes and goes with the unit.
    lines.Info("UnitView check: active={0}, sr={1}, enabled={2}, sprite={3}", true, true, unit->IsShown(),
               !unit->Sprite().empty());
    if (unit->IsShown()) {
        lines.Info("Unit clicked: {0}, CardId={1}", FromQt(unit->objectName()), unit->SourceCardId());
        OnUnitClicked(dataIndex, unit, side);
    } else {
        lines.Info("Unit exists but hasUnit=false");
        OnEmptyCellClicked(dataIndex, side);
    }
}

void BoardSelectionManager::SetLocalBoard(BoardWorldView* board) {
    local.board = board;
    Log::Info("[BoardSelectionManager] LocalBoard set: {0}", NameOf(board));
}

void BoardSelectionManager::SetEnemyBoard(BoardWorldView* board) {
    enemy.board = board;
    Log::Info("[BoardSelectionManager] EnemyBoard set: {0}", NameOf(board));
}

BoardWorldView* BoardSelectionManager::GetBoard(BoardSide side) const {
    return (side == BoardSide::Enemy ? enemy : local).board;
}

// Null if the side has no board yet, and `GetUnit` passes that on.
BoardWorldCellView* BoardSelectionManager::GetCellView(BoardSide side, int dataIndex) const {
    const auto* board = GetBoard(side);
    return board ? board->GetCellByDataIndex(dataIndex) : nullptr;
}

UnitView* BoardSelectionManager::GetUnit(BoardSide side, int dataIndex) const {
    const auto* cell = GetCellView(side, dataIndex);
    return cell ? cell->GetUnitView() : nullptr;
}

// Without a board the index isn't recorded either, whereas `Deselect` resets it in any case.
void BoardSelectionManager::Select(Seat& seat, int dataIndex) {
    if (!seat.board) return;
    seat.board->SelectCell(dataIndex);
    seat.lastClickedIndex = dataIndex;
}

void BoardSelectionManager::Deselect(Seat& seat) {
    if (seat.board) seat.board->ClearSelection();
    seat.lastClickedIndex = -1;
}

void BoardSelectionManager::ClearAllSelections() {
    ClearLocalSelection();
    ClearEnemySelection();
}

void BoardSelectionManager::SetLocalTargetableMask(CellSet mask) const {
    if (local.board) local.board->SetTargetableMask(mask);
}

void BoardSelectionManager::SetEnemyAttackTargetMask(CellSet mask) const {
    if (enemy.board) enemy.board->SetAttackTargetMask(mask);
}

// Covers the three masks on both boards and leaves selections alone.
void BoardSelectionManager::ClearAllHighlights() const {
    for (auto* board : {local.board.Get(), enemy.board.Get()}) {
        if (!board) continue;
        board->ClearTargetableMask();
        board->ClearAttackTargetMask();
        board->ClearPatternPreviewMask();
    }
}

// Stops only presses: selections and masks can still be set from code.
void BoardSelectionManager::SetInputEnabled(bool value) {
    inputEnabled = value;
    lines.Info("Input enabled: {0}", value);
}

} // namespace tessivar
