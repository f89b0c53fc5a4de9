/*
 * Finds the scene's board views and visualizer, locks input around animated actions, and redraws
 * boards whose replicated content has changed. RedrawIfBoardsChanged compares a hash of each board
 * with the last one seen. PauseBoards and Resume work on the list CacheBoardViews has filled, so
 * before that they reach no board.
 */
#include "net/BattleScreen.h"

#include "net/BattleNetGameManager.h"
#include "net/ports/IBattleInputState.h"
#include "net/ports/IBattleVisualizer.h"
#include "platform/runtime/SceneManager.h"

namespace tessivar {
namespace {

// Not 0 for an empty board, so the first frame always redraws. The owner does not show, and is left out.
std::uint32_t HashBoard(const BoardCells& board) {
    std::uint32_t hash = 0;
    for (std::uint32_t index = 0; const auto& cell : board) {
        const std::uint32_t shown = (std::uint32_t{cell.unitType} << 24) + (cell.hp << 16) + (cell.atk << 8);
        // The index makes the number of blank cells count: with every field 0 the hash goes 0,
        // then 1, then 961 * 1 + 2 = 963.
        hash = 961 * (hash + shown + cell.flags) + 31 * cell.maxHp + index++;
    }
    return hash;
}

} // namespace

void BattleScreen::CacheBoardViews() {
    // A filled list is final, while an empty one is searched for again on the next call.
    if (!boardViews.empty()) return;
    const auto found = FindComponents<IBoardView>();
    boardViews.assign(found.begin(), found.end());
}

void BattleScreen::BindVisualizer(BattleNetGameManager& manager) {
    auto* found = FindComponent<IBattleVisualizer>();
    if (!found) return;
    visualizer = found;
    found->SetGameManager(&manager);
    found->SetLocalSide(manager.GetLocalSide());
}

void BattleScreen::LockInput() const {
    if (auto* input = IBattleInputState::Find()) input->BeginResolving();
}

void BattleScreen::PauseBoards() const {
    for (IBoardView* view : boardViews)
        if (view) view->DisableAutoSync();
}

void BattleScreen::Resume() const {
    if (auto* input = IBattleInputState::Find()) input->EndResolving();
    for (IBoardView* view : boardViews) {
        if (!view) continue;
        view->SyncAll();
        view->EnableAutoSync();
    }
}

void BattleScreen::RedrawIfBoardsChanged(const BattleState& state) {
    const PerSide<std::uint32_t> hash{HashBoard(state.board[0]), HashBoard(state.board[1])};
    // The new hash is stored even while the queue runs, so the next frame sees no difference. The
    // flag carries the change over until a redraw is allowed.
    boardSyncPending |= hash != lastBoardHash;
    lastBoardHash = hash;
    if (!boardSyncPending || state.isQueueProcessing) return;

    boardSyncPending = false;
    CacheBoardViews();
    for (IBoardView* view : boardViews)
        if (view) view->SyncAll();
    log.Info("[GM] Boards changed - SyncAll (hash0={0}, hash1={1})", hash[0], hash[1]);
}

} // namespace tessivar
