/*
 * Turns the marks on a cell into one look. TargetLit picks the brackets and HighlightLit the light
 * of the tile, each on its own, and in both the first mark that holds wins, so the order of the
 * checks is the order of precedence.
 */
#include "battle/views/board/CellLook.h"

namespace tessivar {
namespace {

Color PatternColor(const CellColors& colors, PatternColorMode mode, bool isOrigin) {
    switch (mode) {
    case PatternColorMode::Buff: return isOrigin ? colors.colorPatternBuffOrigin : colors.colorPatternBuff;
    case PatternColorMode::Damage:
        return isOrigin ? colors.colorPatternDamageOrigin : colors.colorPatternDamage;
    default: return isOrigin ? colors.colorPatternOrigin : colors.colorPattern;
    }
}

} // namespace

std::optional<CellLook::Lit> CellLook::TargetLit() const {
    if (isSelected) return Lit{colors.colorSelected, "selected"};
    // An attack target that uses the highlight is left to HighlightLit.
    if (isAttackTarget && !attackTargetUseHighlight) return Lit{colors.colorAttackTarget, "attack target"};
    if (isPattern) return Lit{PatternColor(colors, patternColorMode, isPatternOrigin), {}};
    return std::nullopt;
}

std::optional<CellLook::Lit> CellLook::HighlightLit() const {
    const bool litAsTarget = isAttackTarget && attackTargetUseHighlight;
    if (isSelected && selectedUseHighlight) return Lit{colors.colorSelected, "selected"};
    if (isPattern) return Lit{PatternColor(colors, patternColorMode, isPatternOrigin), {}};
    if (litAsTarget && isTauntUnit) return Lit{colors.colorTauntUnit, "taunt attack target"};
    // Stands between the two attack target checks: a protected target shows its protection, unless
    // it is a taunt unit itself.
    if (isProtected) return Lit{colors.colorProtected, "protected by taunt"};
    if (litAsTarget) return Lit{colors.colorAttackTarget, "attack target"};
    if (isBaseAttackable) return Lit{colors.colorBaseAttack, "base attackable"};
    if (isSummonable) return Lit{colors.colorSummonable, "summonable"};
    if (isEnemyTargetable) return Lit{colors.colorEnemyTargetable, "enemy targetable"};
    if (isTauntUnit) return Lit{colors.colorTauntUnit, "taunt unit"};
    return std::nullopt;
}

std::optional<Color> CellLook::Target() const {
    if (const auto lit = TargetLit()) return lit->color;
    return std::nullopt;
}

std::optional<Color> CellLook::Highlight() const {
    if (const auto lit = HighlightLit()) return lit->color;
    return std::nullopt;
}

bool CellLook::Beckons() const {
    // A base attack has no state of its own, so it is tested apart. Taunt and protection appear in
    // neither test.
    return State() != CellState::None || isBaseAttackable;
}

// Goes by the winning light and not by the flag: a cell both base attackable and protected shows
// the protection colour and no arrow.
bool CellLook::ShowsArrow() const {
    const auto lit = HighlightLit();
    return lit && lit->cause == "base attackable";
}

CellState CellLook::State() const {
    if (isSelected) return CellState::Selected;
    if (isAttackTarget) return CellState::AttackTarget;
    if (isPattern) return CellState::Pattern;
    if (isSummonable) return CellState::Summonable;
    return isEnemyTargetable ? CellState::AttackTarget : CellState::None;
}

} // namespace tessivar
