#include "battle/views/board/CellLook.h"

namespace tessivar {
namespace {

constexpr Color Summonable{0.2f, 0.9f, 0.3f, 0.5f};
constexpr Color AttackTarget{0.9f, 0.2f, 0.2f, 0.6f};
constexpr Color Selected{1, 0.95f, 0.4f, 0.7f};
constexpr Color BaseAttack{1, 0.5f, 0, 0.6f};
constexpr Color TauntUnit{0.3f, 0.5f, 0.9f, 0.6f};
constexpr Color Protected{0.3f, 0.6f, 0.9f, 0.4f};

Color PatternColor(PatternColorMode mode, bool isOrigin) {
    switch (mode) {
    case PatternColorMode::Buff:
        return isOrigin ? Color{0.3f, 0.95f, 0.4f, 0.7f} : Color{0.2f, 0.8f, 0.3f, 0.5f};
    case PatternColorMode::Damage:
        return isOrigin ? Color{1, 0.3f, 0.3f, 0.7f} : Color{0.9f, 0.2f, 0.2f, 0.5f};
    default: return isOrigin ? Color{1, 0.85f, 0.25f, 0.7f} : Color{1, 0.6f, 0.1f, 0.5f};
    }
}

} // namespace

std::optional<CellLook::Lit> CellLook::TargetLit() const {
    if (isSelected) return Lit{Selected, "selected"};
    if (isAttackTarget && !attackTargetUseHighlight) return Lit{AttackTarget, "attack target"};
    if (isPattern) return Lit{PatternColor(patternColorMode, isPatternOrigin), {}};
    return std::nullopt;
}

std::optional<CellLook::Lit> CellLook::HighlightLit() const {
    const bool litAsTarget = isAttackTarget && attackTargetUseHighlight;
    if (isSelected && selectedUseHighlight) return Lit{Selected, "selected"};
    if (isPattern) return Lit{PatternColor(patternColorMode, isPatternOrigin), {}};
    if (litAsTarget && isTauntUnit) return Lit{TauntUnit, "taunt attack target"};
    if (isProtected) return Lit{Protected, "protected by taunt"};
    if (litAsTarget) return Lit{AttackTarget, "attack target"};
    if (isBaseAttackable) return Lit{BaseAttack, "base attackable"};
    if (isSummonable) return Lit{Summonable, "summonable"};
    if (isEnemyTargetable) return Lit{Summonable, "enemy targetable"};
    if (isTauntUnit) return Lit{TauntUnit, "taunt unit"};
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
    return State() != CellState::None || isBaseAttackable;
}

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
