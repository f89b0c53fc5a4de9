#pragma once

#include <array>

#include "actionqueue/BoardCell.h"
#include "actionqueue/GameAction.h"
#include "battle/views/effects/BattleVFXManager.h"

namespace tessivar {

class ActionVisualizer;

// What the routines that show actions share, and remember from one action to the next.
struct Playback {
    // The spell that is being resolved, whose colours its effects take.
    struct Spell {
        Element element = Element::None;
        // Its area has been shown, which stands for the impacts in it.
        bool hasPatternFXPlayed = false;
    };

    // Null for a base, and for a side or an index that does not exist.
    UnitView* GetUnitView(int side, int index) const { return vfx.GetUnitView(side, index); }
    // Also null for a cell that was emptied earlier in the chain.
    UnitView* GetLivingUnit(int side, int index) const;
    void CacheSpell(int cardId);

    ActionVisualizer& visualizer;
    BattleVFXManager& vfx;
    int localSide = 0;
    Spell spell{};
    // The unit whose attack was shown last: blows from and to it are struck at close quarters.
    const UnitView* lastAttacker = nullptr;
    // For each cell, the deaths that a lethal hit has played and whose own action is still to come.
    std::array<std::array<int, CellCount>, SideCount> deathsShown{};
};

// Plays the sound of an element's spells.
void PlaySpellCue(Element element);

} // namespace tessivar
