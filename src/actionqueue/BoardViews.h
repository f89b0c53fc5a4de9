#pragma once

#include "actionqueue/BattleViews.h"
#include "actionqueue/ViewRef.h"

#include <array>

namespace tessivar {

// The views of the local and the enemy board, either of which may be absent.
class BoardViews {
public:
    // Searches the loaded scenes; of two views of one board the later counts.
    void Find();

    IBoardView* Of(BoardSide side) const { return views[static_cast<std::size_t>(side)]; }
    // Empty for an absent view.
    std::string NameOf(BoardSide side) const;
    void CallEach(void (IBoardView::*operation)()) const;

private:
    std::array<ViewRef<IBoardView>, 2> views;
};

} // namespace tessivar
