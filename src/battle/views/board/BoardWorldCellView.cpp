/*
 * Holds the marks of one cell in `look` and turns them into the colours and flags that the scene
 * displays. Each setter changes its mark and ends in `UpdateVisualState`, which works out the
 * whole appearance afresh, so marks can be set and cleared in any order. The unit view is a
 * separate object that the cell only hides, stealths or hands out, and cell effects run through
 * `EffectPlayer` with the cell as their key.
 */
#include "battle/views/board/BoardWorldCellView.h"

#include "battle/views/effects/EffectPlayer.h"
#include "battle/views/unit/UnitView.h"
#include "battle/views/world/SortingLayer.h"
#include "platform/runtime/Log.h"

namespace tessivar {

void BoardWorldCellView::Awake() {
    WorldItem::Awake();
    if (!cellCollider) cellCollider = this;
}

// Hides the unit and drops all marks, so a cell can be set up again without traces of its earlier
// use.
void BoardWorldCellView::Initialize(int viewIndex) {
    dataIndex = viewIndex;
    tag.dataIndex = viewIndex;
    if (unitView) unitView->ForceHide();
    ClearAll();
}

UnitView* BoardWorldCellView::GetUnitView() const {
    return unitView.Get();
}

void BoardWorldCellView::SetUnitViewCache(UnitView* view) {
    unitView = view;
}

void BoardWorldCellView::RefreshUnitViewCache() {
    // Looks at direct children only, and leaves the view null if there is none.
    unitView = findChild<UnitView*>(QString(), Qt::FindDirectChildrenOnly);
}

void BoardWorldCellView::SetSortingLayer(const std::string& layerName) {
    // An unknown layer name leaves the position untouched.
    if (!SortingLayer::MoveInto(*this, layerName))
        return Log::Warning("[Cell_{0}] no sorting layer '{1}'", dataIndex, layerName);
    SetWorldPosition(WorldPosition());
}

void BoardWorldCellView::SetAttackTarget(bool value, bool useHighlight) {
    // Set before `Mark`, which redraws at once and would otherwise use the previous choice.
    // `SetSelected` and `SetPattern` keep the same order.
    look.attackTargetUseHighlight = useHighlight;
    Mark(look.isAttackTarget, value);
}

void BoardWorldCellView::SetSelected(bool value, bool useHighlight) {
    look.selectedUseHighlight = useHighlight;
    Mark(look.isSelected, value);
}

void BoardWorldCellView::SetPattern(bool value, bool isOrigin, PatternColorMode colorMode) {
    look.isPatternOrigin = isOrigin;
    look.patternColorMode = colorMode;
    Mark(look.isPattern, value);
}

void BoardWorldCellView::ClearAll() {
    look = {};
    UpdateVisualState();
}

void BoardWorldCellView::UpdateStealthVisual(bool isStealthed) const {
    if (unitView) unitView->SetStealthed(isStealthed);
}

void BoardWorldCellView::PlayCellFX(const EffectClip* clip) const {
    // The clip may outlast the cell, so the callback holds a `QPointer`, which turns null when the
    // cell is destroyed.
    EffectPlayer::PlayFor(this, clip, WorldPosition(), [cell = QPointer<const BoardWorldCellView>(this)] {
        if (cell) cell->OnCellFXComplete();
    });
}

void BoardWorldCellView::OnCellFXComplete() const {
    EffectPlayer::StopFor(this);
}

// `flag` has to be one of the marks in `look`, or the redraw won't show it.
void BoardWorldCellView::Mark(bool& flag, bool value) {
    flag = value;
    UpdateVisualState();
}

void BoardWorldCellView::UpdateVisualState() {
    constexpr Color Off{0, 0, 0, 0};
    // Filled by position, so the order must match the fields. Reading the settings on each update
    // also refills them after `ClearAll`, and a changed colour shows with the next mark.
    look.colors = {FromQt(colorSummonable),    FromQt(colorEnemyTargetable),
                   FromQt(colorAttackTarget),  FromQt(colorSelected),
                   FromQt(colorPattern),       FromQt(colorPatternOrigin),
                   FromQt(colorPatternDamage), FromQt(colorPatternDamageOrigin),
                   FromQt(colorPatternBuff),   FromQt(colorPatternBuffOrigin),
                   FromQt(colorBaseAttack),    FromQt(colorTauntUnit),
                   FromQt(colorProtected)};
    // Asked only now, because the results carry colours that were just filled in. An empty result
    // means the mark is off and is drawn fully transparent.
    const auto target = look.TargetLit();
    const auto highlight = look.HighlightLit();
    SetHighlightColor(ToQt(highlight ? highlight->color : Off));
    SetTargetColor(ToQt(target ? target->color : Off));
    if (target && !target->cause.empty()) Log::Info("[Cell_{0}] Target on: {1}", dataIndex, target->cause);
    if (highlight && !highlight->cause.empty())
        Log::Info("[Cell_{0}] Highlight on: {1}", dataIndex, highlight->cause);
    SetBeckons(look.Beckons());
    SetShowsArrow(look.ShowsArrow());
    SetTileLit(look.isActionable);
}

} // namespace tessivar
