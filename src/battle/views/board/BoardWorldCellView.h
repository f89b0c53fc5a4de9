#pragma once

#include "battle/views/board/CellLook.h"
#include "battle/views/world/WorldItem.h"

namespace tessivar {

class UnitView;
struct EffectClip;

// Marks a cell with its index. Nothing reads it.
struct BoardWorldCellTag {
    int dataIndex = -1;
};

// One tile of a board, with its highlights and the view of whichever unit stands on it.
class BoardWorldCellView : public tessivar::GroundItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using GroundItem::GroundItem;
    using CellState = tessivar::CellState;

    SCENE_REF(Link<UnitView>, unitView);
    // The pictures that show the cell's look, and the item that takes its taps: the cell itself unless the
    // scene names another.
    SCENE_REF(Link<QQuickItem>, tileRenderer);
    SCENE_REF(Link<QQuickItem>, highlightRenderer);
    SCENE_REF(Link<QQuickItem>, targetRenderer);
    SCENE_REF(Link<QQuickItem>, arrowRenderer);
    SCENE_REF(Link<QQuickItem>, cellCollider);

    // The colours of the marks, by default those of `CellColors`.
    SCENE_SETTING(QColor, colorSummonable) = ToQt(CellColors{}.colorSummonable);
    SCENE_SETTING(QColor, colorEnemyTargetable) = ToQt(CellColors{}.colorEnemyTargetable);
    SCENE_SETTING(QColor, colorAttackTarget) = ToQt(CellColors{}.colorAttackTarget);
    SCENE_SETTING(QColor, colorSelected) = ToQt(CellColors{}.colorSelected);
    SCENE_SETTING(QColor, colorPattern) = ToQt(CellColors{}.colorPattern);
    SCENE_SETTING(QColor, colorPatternOrigin) = ToQt(CellColors{}.colorPatternOrigin);
    SCENE_SETTING(QColor, colorPatternDamage) = ToQt(CellColors{}.colorPatternDamage);
    SCENE_SETTING(QColor, colorPatternDamageOrigin) = ToQt(CellColors{}.colorPatternDamageOrigin);
    SCENE_SETTING(QColor, colorPatternBuff) = ToQt(CellColors{}.colorPatternBuff);
    SCENE_SETTING(QColor, colorPatternBuffOrigin) = ToQt(CellColors{}.colorPatternBuffOrigin);
    SCENE_SETTING(QColor, colorBaseAttack) = ToQt(CellColors{}.colorBaseAttack);
    SCENE_SETTING(QColor, colorTauntUnit) = ToQt(CellColors{}.colorTauntUnit);
    SCENE_SETTING(QColor, colorProtected) = ToQt(CellColors{}.colorProtected);

    // These two are transparent while they are off.
    SCENE_VALUE(QColor, highlightColor, SetHighlightColor);
    SCENE_VALUE(QColor, targetColor, SetTargetColor);
    SCENE_VALUE(bool, beckons, SetBeckons);
    SCENE_VALUE(bool, showsArrow, SetShowsArrow);
    SCENE_VALUE(bool, tileLit, SetTileLit);
    // Drawing order within the cell: the target lies just above the highlight, and the arrow above both.
    SCENE_VALUE(int, tileOrder, SetTileOrder);
    SCENE_VALUE(int, highlightOrder, SetHighlightOrder);

    void Initialize(int viewIndex);
    // The cell's place in its board's view order, which `GetMirroredDataIndex` takes to the battle's.
    int DataIndex() const { return dataIndex; }
    // The same view for the whole battle, hidden while the cell is empty.
    UnitView* GetUnitView() const;
    // Finds the unit view among the cell's own objects again, or takes the one given.
    void RefreshUnitViewCache();
    void SetUnitViewCache(UnitView* view);
    void SetSortingOrder(int tile, int highlight) {
        SetTileOrder(tile);
        SetHighlightOrder(highlight);
    }
    // Moves the tile with its highlight, target and arrow into the layer of the world of that name.
    void SetSortingLayer(const std::string& layerName);
    BoardWorldCellTag Tag() const { return tag; }
    QQuickItem* TileRenderer() const { return tileRenderer; }
    QQuickItem* HighlightRenderer() const { return highlightRenderer; }
    QQuickItem* TargetRenderer() const { return targetRenderer; }
    QQuickItem* CellCollider() const { return cellCollider; }

    CellState CurrentState() const { return look.State(); }
    bool IsSummonable() const { return look.isSummonable; }
    bool IsAttackTarget() const { return look.isAttackTarget; }
    bool IsSelected() const { return look.isSelected; }
    bool IsPattern() const { return look.isPattern; }

    void SetSummonable(bool value) { Mark(look.isSummonable, value); }
    void SetEnemyTargetable(bool value) { Mark(look.isEnemyTargetable, value); }
    void SetTauntUnit(bool value) { Mark(look.isTauntUnit, value); }
    void SetProtected(bool value) { Mark(look.isProtected, value); }
    void SetActionable(bool value) { Mark(look.isActionable, value); }
    void SetBaseAttackable(bool value) { Mark(look.isBaseAttackable, value); }
    void SetAttackTarget(bool value, bool useHighlight);
    void SetSelected(bool value, bool useHighlight);
    void SetPattern(bool value, bool isOrigin, PatternColorMode colorMode);
    void ClearAll();

    void UpdateStealthVisual(bool isStealthed) const;
    // One clip at a time: the next replaces it.
    void PlayCellFX(const EffectClip* clip) const;
    // The clip has run to its end: the cell's effect is switched off.
    void OnCellFXComplete() const;

private:
    void Awake() override;
    void Mark(bool& flag, bool value);
    void UpdateVisualState();

    CellLook look;
    int dataIndex = -1;
    BoardWorldCellTag tag;
};

} // namespace tessivar
