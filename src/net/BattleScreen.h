#pragma once

#include <cstdint>
#include <vector>

#include "actionqueue/BattleViews.h"
#include "actionqueue/ViewRef.h"
#include "net/state/BattleState.h"
#include "platform/runtime/Log.h"

namespace tessivar {

class BattleNetGameManager;

// Drives whatever views and input state the scene has. Each operation does nothing for one that is absent.
class BattleScreen {
public:
    explicit BattleScreen(SwitchedLog log) : log(log) {}

    void CacheBoardViews();
    void BindVisualizer(BattleNetGameManager& manager);
    IActionVisualizer* Visualizer() const { return visualizer; }

    // While actions are animated, input is locked and the boards must not jump ahead to the outcome.
    void LockInput() const;
    void PauseBoards() const;
    // Unlocks input, redraws the boards and lets them follow the replicated state again.
    void Resume() const;

    // For changes that no action animates. The redraw waits while the queue is running.
    void RedrawIfBoardsChanged(const BattleState& state);

private:
    SwitchedLog log;
    ViewRef<IActionVisualizer> visualizer;
    std::vector<ViewRef<IBoardView>> boardViews;
    PerSide<std::uint32_t> lastBoardHash;
    bool boardSyncPending = false;
};

} // namespace tessivar
