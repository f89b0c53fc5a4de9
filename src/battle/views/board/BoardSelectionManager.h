#pragma once

#include <optional>

#include "actionqueue/BattleViews.h"
#include "actionqueue/CellSet.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Singleton.h"
#include "ui/widgets/PointerArea.h"

namespace tessivar {

class BoardWorldCellView;
class Camera;
class BoardWorldView;
class UnitView;

// Turns a press into a tap on a cell, or on nothing. A unit's figure counts as its cell. What a tap means is
// for the subscribers to decide. All indexes are data indexes.
class BoardSelectionManager : public tessivar::PointerArea, public Singleton<BoardSelectionManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using PointerArea::PointerArea;

    // A cell farther than this from the camera, in world units, is out of reach, and a tap on it a miss.
    SCENE_SETTING(float, raycastMaxDistance) = 200;
    // A press that a control above the boards takes is no tap. Off, it taps the boards beneath as well.
    SCENE_SETTING(bool, ignoreUIClicks) = true;
    SCENE_SETTING(bool, logClicks) = true;

    Event<int, BoardWorldCellView*> OnLocalCellClicked;
    Event<int, BoardWorldCellView*> OnEnemyCellClicked;
    // One of these two follows the cell's event, according to what the cell shows.
    Event<int, UnitView*, BoardSide> OnUnitClicked;
    Event<int, BoardSide> OnEmptyCellClicked;
    Event<> OnEmptyClicked;

    // The cell that a press there would tap, or null.
    static BoardWorldCellView* CellAt(QPointF windowPlace);

    void SetLocalBoard(BoardWorldView* board);
    void SetEnemyBoard(BoardWorldView* board);
    BoardWorldView* GetBoard(BoardSide side) const;
    BoardWorldCellView* GetCellView(BoardSide side, int dataIndex) const;
    UnitView* GetUnit(BoardSide side, int dataIndex) const;

    void SelectLocalCell(int dataIndex) { Select(local, dataIndex); }
    void SelectEnemyCell(int dataIndex) { Select(enemy, dataIndex); }
    void ClearLocalSelection() { Deselect(local); }
    void ClearEnemySelection() { Deselect(enemy); }
    void ClearAllSelections();
    int LastClickedLocalIndex() const { return local.lastClickedIndex; }
    int LastClickedEnemyIndex() const { return enemy.lastClickedIndex; }

    void SetLocalTargetableMask(CellSet mask) const;
    void SetEnemyAttackTargetMask(CellSet mask) const;
    void ClearAllHighlights() const;

    void SetInputEnabled(bool value);
    bool IsInputEnabled() const { return inputEnabled; }

private:
    struct Seat {
        Ref<BoardWorldView> board;
        int lastClickedIndex = -1;
    };

    void Awake() override;
    void Update() override;
    void HandlePress(QPointF windowPlace);
    static void Select(Seat& seat, int dataIndex);
    static void Deselect(Seat& seat);

    // The scene's first, unless the scene sets another. Without one no press is a tap.
    Ref<Camera> raycastCamera;
    Seat local, enemy;
    bool inputEnabled = true;
    // A press in the window that has not come down to this area, which lies under every control.
    std::optional<QPointF> pressAbove;
    SwitchedLog lines{logClicks, "[BoardSelectionManager] "};
};

} // namespace tessivar
