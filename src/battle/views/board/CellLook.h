#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/runtime/Math.h"

namespace tessivar {

enum class CellState { None = 0, Summonable = 1, AttackTarget = 2, Selected = 3, Pattern = 4 };

// The colour set of a pattern preview.
enum class PatternColorMode : std::uint8_t { Pattern = 0, Damage = 1, Buff = 2 };

// The colours of the marks, each with its alpha.
struct CellColors {
    Color colorSummonable{0.2f, 0.9f, 0.3f, 0.5f};
    Color colorEnemyTargetable{0.2f, 0.9f, 0.3f, 0.5f};
    Color colorAttackTarget{0.9f, 0.2f, 0.2f, 0.6f};
    Color colorSelected{1, 0.95f, 0.4f, 0.7f};
    Color colorPattern{1, 0.6f, 0.1f, 0.5f};
    Color colorPatternOrigin{1, 0.85f, 0.25f, 0.7f};
    Color colorPatternDamage{0.9f, 0.2f, 0.2f, 0.5f};
    Color colorPatternDamageOrigin{1, 0.3f, 0.3f, 0.7f};
    Color colorPatternBuff{0.2f, 0.8f, 0.3f, 0.5f};
    Color colorPatternBuffOrigin{0.3f, 0.95f, 0.4f, 0.7f};
    Color colorBaseAttack{1, 0.5f, 0, 0.6f};
    Color colorTauntUnit{0.3f, 0.5f, 0.9f, 0.6f};
    Color colorProtected{0.3f, 0.6f, 0.9f, 0.4f};
};

// Everything that a cell may be marked as, and the one look that follows from it.
struct CellLook {
    // A colour with the mark that it shows; a pattern preview names none.
    struct Lit {
        Color color;
        std::string_view cause;
    };

    // The colour of the brackets round the tile, if it has any.
    std::optional<Color> Target() const;
    std::optional<Lit> TargetLit() const;
    // The colour that the tile is lit in, if it is lit.
    std::optional<Color> Highlight() const;
    std::optional<Lit> HighlightLit() const;
    // Whether the highlight invites a tap, and does not merely tell of a taunt.
    bool Beckons() const;
    bool ShowsArrow() const;
    CellState State() const;

    bool isSummonable = false;
    bool isEnemyTargetable = false;
    bool isAttackTarget = false;
    bool attackTargetUseHighlight = false;
    bool isSelected = false;
    bool selectedUseHighlight = false;
    bool isPattern = false;
    bool isPatternOrigin = false;
    PatternColorMode patternColorMode = PatternColorMode::Pattern;
    bool isBaseAttackable = false;
    bool isTauntUnit = false;
    bool isProtected = false;
    bool isActionable = false;
    CellColors colors;
};

} // namespace tessivar
