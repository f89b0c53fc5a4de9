#pragma once

#include <array>

#include "actionqueue/BoardCell.h"
#include "actionqueue/GameAction.h"
#include "battle/views/effects/BattleVFXManager.h"
#include "platform/runtime/Log.h"

namespace tessivar {

class ActionVisualizer;

// What the routines that show actions share, and remember from one action to the next.
struct Playback {
    // The spell that is being resolved, whose colours its effects take.
    struct Spell {
        int cardId = 0;
        Element element = Element::None;
        // Its area has been shown, which stands for the impacts in it.
        bool hasPatternFXPlayed = false;
    };

    // Null for a base, and for a side or an index that does not exist.
    UnitView* GetUnitView(int side, int index) const;
    // Also null for a cell that was emptied earlier in the chain.
    UnitView* GetLivingUnit(int side, int index) const;
    // Keeps the card, and its element when the card is known.
    void CacheSpell(int cardId);
    // Of the board that shows the side, so any side but the local one counts as the enemy's.
    int& DeathsShown(int side, int index) {
        return deathsShown[side == localSide ? localSide : OtherSide(localSide)][index];
    }
    // A timed wait at the visualizer's speed.
    Seconds Wait(float base) const;
    const SwitchedLog& Lines() const;

    ActionVisualizer& visualizer;
    BattleVFXManager& vfx;
    int localSide = 0;
    Spell spell{};
    // For each cell, the deaths that a lethal hit has played and whose own action is still to come.
    std::array<std::array<int, CellCount>, SideCount> deathsShown{};
};

// Plays the sound of an element's spells.
void PlaySpellCue(Element element);

} // namespace tessivar
