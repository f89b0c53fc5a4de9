#pragma once

#include <optional>

#include "actionqueue/BoardCell.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BattleNetGameManager;

// One side's board as twelve buttons, which polls the battle by itself. A tap on an empty cell of one's own
// selects it or summons there. The battle's own screen does not use it. FlatBoard.qml draws it.
class BoardView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // For `viewSide`, besides a side's number.
    static constexpr int LocalSide = -1;
    static constexpr int OpponentSide = -2;

    // The items of one cell that a redraw writes to.
    struct CellUI {
        // The cell's fill, under the button.
        Panel image;
        Button button;
        Label label;
        // Shown over a selected cell.
        Widget selectionOverlay;
    };

    // A button with an "image" under it, a "label" and a "selectionOverlay", named so.
    SCENE_TEMPLATE(Button, cellTemplate);
    SCENE_REF(Widget, cellsRoot);
    SCENE_SETTING(int, viewSide) = LocalSide;
    SCENE_SETTING(bool, mirrorOpponent) = true;
    SCENE_SETTING(bool, mirrorEvenIfLocal) = false;
    SCENE_SETTING(bool, mirrorX) = true;
    SCENE_SETTING(bool, mirrorY) = false;
    SCENE_SETTING(bool, clickToSummon) = true;
    SCENE_SETTING(bool, clickSelectsCell) = true;
    SCENE_SETTING(bool, summonOnClick) = false;
    SCENE_SETTING(int, summonUnitType) = 1;
    SCENE_SETTING(bool, highlightSelectedCell) = true;
    SCENE_SETTING(float, selectedHighlightStrength) = 0.35f;
    SCENE_SETTING(bool, showIndex) = false;
    SCENE_SETTING(bool, tintByOwner) = true;
    SCENE_SETTING(bool, tintFrontRow) = true;
    SCENE_SETTING(float, refreshInterval) = 0;
    SCENE_SETTING(bool, frontIsRight) = true;
    Ref<BattleNetGameManager> manager;

    Event<int /*dataIndex*/> LocalCellSelected;

    int ResolveViewedSide() const;
    int MapDisplayIndexToDataIndex(int viewedSide, int displayIndex) const;
    int MapDataIndexToDisplayIndex(int viewedSide, int dataIndex) const {
        return MapDisplayIndexToDataIndex(viewedSide, dataIndex);
    }

    void OnCellClicked(int displayIndex);
    void SetSelection(int displayIndex, int dataIndex);
    void ClearSelection();
    int SelectedDisplayIndex() const { return selectedDisplayIndex; }
    int SelectedDataIndex() const { return selectedDataIndex; }

    static std::string_view UnitShortName(int unitType);
    // Whether the two look the same here.
    static bool CellEquals(const BoardCell& a, const BoardCell& b);
    // Takes an object out of the scene at the end of the frame, so that a handler still running on it is
    // safe.
    static void DestroySafe(const Widget& object);

private:
    void Awake() override;
    void Update() override;

    // Unless forced, only when the cells are not there yet.
    void BuildIfNeeded(bool force);
    void CreateCell(int index);
    bool IsReady() const;
    BoardCell ReadCell(int displayIndex) const;
    void RedrawDisplayCell(int displayIndex);
    void ApplyCellVisual(int viewSideResolved, int displayIndex, const BoardCell& cell) const;
    std::string LabelOf(int displayIndex, const BoardCell& cell) const;
    Color ColorOf(int displayIndex, const BoardCell& cell, bool selected) const;

    std::array<CellUI, CellCount> cells;
    BoardCells cache{};
    std::optional<int> cachedSide;
    float sincePoll = 0;
    int selectedDisplayIndex = -1;
    int selectedDataIndex = -1;
};

} // namespace tessivar
