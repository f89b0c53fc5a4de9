#pragma once

#include <cstdint>
#include <string>

#include "content/cards/UnitStats.h"

namespace tessivar {

struct GameAction;
struct UnitDef;

// What the rules need of the screen. The battle scene's components implement these and are found by
// interface; a match without any of them runs all the same.

class IActionVisualizer {
public:
    // Starts the action's animation and returns at once. The action lives only for the call: copy it.
    virtual void Visualize(const GameAction& action) = 0;
    // True from a call of Visualize until that animation has ended.
    virtual bool IsPlaying() const = 0;
    // Forgets the spell whose effects were being shown.
    virtual void ClearSpellCache() = 0;
    virtual void SetLocalSide(int side) = 0;

protected:
    ~IActionVisualizer() = default;
};

class IUnitView {
public:
    // Sets the view up for the unit, with the definition's values as its base values, and shows it.
    virtual void ShowUnit(const UnitDef& def, UnitStats shown) = 0;
    virtual void UpdateStats(UnitStats shown, bool animate) = 0;
    // Hides the view at once, even in the middle of dying.
    virtual void ForceHide() = 0;

protected:
    ~IUnitView() = default;
};

enum class BoardSide : std::uint8_t { Local = 0, Enemy = 1 };

class IBoardView {
public:
    virtual BoardSide GetBoardSide() const = 0;
    virtual std::string GetBoardName() const = 0;

    // Stops and resumes the view's own periodic redraw from the replicated board.
    virtual void DisableAutoSync() = 0;
    virtual void EnableAutoSync() = 0;
    // Redraws every cell from the replicated board at once.
    virtual void SyncAll() = 0;

    // The unit view of the cell that shows this data index, through the board's mirroring; may be null.
    virtual IUnitView* GetUnitViewByDataIndex(int dataIndex) = 0;

protected:
    ~IBoardView() = default;
};

} // namespace tessivar
