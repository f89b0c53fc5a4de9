#include "battle/views/board/BoardWorldCellView.h"

#include "battle/views/effects/EffectPlayer.h"
#include "battle/views/unit/UnitView.h"

namespace tessivar {

void BoardWorldCellView::Initialize(int viewIndex) {
    dataIndex = viewIndex;
    if (unitView) unitView->ForceHide();
    ClearAll();
}

UnitView* BoardWorldCellView::GetUnitView() const {
    return unitView.Get();
}

void BoardWorldCellView::SetAttackTarget(bool value, bool useHighlight) {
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
    EffectPlayer::PlayAt(clip, WorldPosition());
}

void BoardWorldCellView::Mark(bool& flag, bool value) {
    flag = value;
    UpdateVisualState();
}

void BoardWorldCellView::UpdateVisualState() {
    constexpr Color Off{0, 0, 0, 0};
    SetHighlightColor(ToQt(look.Highlight().value_or(Off)));
    SetTargetColor(ToQt(look.Target().value_or(Off)));
    SetBeckons(look.Beckons());
    SetShowsArrow(look.ShowsArrow());
    SetTileLit(look.isActionable);
}

} // namespace tessivar
