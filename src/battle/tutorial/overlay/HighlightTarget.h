#pragma once

namespace tessivar {

// The areas of the screen that a tutorial can frame.
enum class HighlightTarget : int {
    None,
    HandCard,
    HandArea,
    BoardCell,
    EndTurnButton,
    MyUnit,
    EnemyUnit,
    EnemyBase,
    ManaUI,
    DeckEditButton,
    ShopButton,
    BattleButton
};

} // namespace tessivar
