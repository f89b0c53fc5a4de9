/*
 * Keeps one view per board side; Find must run before the lookups and calls can reach a view.
 */
#include "actionqueue/BoardViews.h"

#include "platform/runtime/SceneManager.h"

namespace tessivar {

void BoardViews::Find() {
    for (IBoardView* view : FindComponents<IBoardView>()) {
        const auto slot = static_cast<std::size_t>(view->GetBoardSide());
        // A side outside the two slots is skipped, since a negative one would cast to a huge
        // index.
        if (slot < views.size()) views[slot] = view;
    }
}

std::string BoardViews::NameOf(BoardSide side) const {
    const IBoardView* view = Of(side);
    return view ? view->GetBoardName() : std::string();
}

void BoardViews::CallEach(void (IBoardView::*operation)()) const {
    for (IBoardView* view : views)
        if (view) (view->*operation)();
}

} // namespace tessivar
