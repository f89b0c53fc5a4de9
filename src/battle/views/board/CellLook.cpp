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

std::optional<Color> CellLook::Target() const {
    if (isSelected) return Selected;
    if (isAttackTarget && !attackTargetUseHighlight) return AttackTarget;
    if (isPattern) return PatternColor(patternColorMode, isPatternOrigin);
    return std::nullopt;
}

std::optional<Color> CellLook::Highlight() const {
    const bool litAsTarget = isAttackTarget && attackTargetUseHighlight;
    if (isSelected && selectedUseHighlight) return Selected;
    if (isPattern) return PatternColor(patternColorMode, isPatternOrigin);
    if (litAsTarget && isTauntUnit) return TauntUnit;
    if (isProtected) return Protected;
    if (litAsTarget) return AttackTarget;
    if (isBaseAttackable) return BaseAttack;
    if (isSummonable || isEnemyTargetable) return Summonable;
    if (isTauntUnit) return TauntUnit;
    return std::nullopt;
}

bool CellLook::Beckons() const {
    return State() != CellState::None || isBaseAttackable;
}

bool CellLook::ShowsArrow() const {
    return Highlight() == BaseAttack;
}

CellState CellLook::State() const {
    if (isSelected) return CellState::Selected;
    if (isAttackTarget) return CellState::AttackTarget;
    if (isPattern) return CellState::Pattern;
    if (isSummonable) return CellState::Summonable;
    return isEnemyTargetable ? CellState::AttackTarget : CellState::None;
}

} // namespace tessivar
