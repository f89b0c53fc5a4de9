/*
 * Joins the two board views to the battle once it is ready. BindCo waits for the manager, for its
 * spawning and for both players, in that order, then binds the boards to opposite sides, hands
 * them to the selection manager and raises OnBound. Until then GetBoardView returns null.
 */
#include "battle/views/board/BoardWorldViewBinder.h"

#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardWorldView.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr double ManagerTimeout = 10;
constexpr double PlayersTimeout = 5;

bool IsBattleSpawned() {
    const auto* manager = BattleNetGameManager::Find();
    return manager && manager->IsNetSpawned();
}

bool AreBothPlayersSeated() {
    const auto* manager = BattleNetGameManager::Find();
    // The spawn check comes first: it is false without a manager, and so guards the calls on the
    // pointer.
    return IsBattleSpawned() && !manager->Player0().IsNone() && !manager->Player1().IsNone();
}

std::string NameOf(const Link<BoardWorldView>& view) {
    return view ? FromQt(view->objectName()) : "null";
}

} // namespace

BoardWorldView* BoardWorldViewBinder::GetBoardView(int side) const {
    for (auto* board : {localView.Get(), enemyView.Get()})
        if (isBound && board && board->GetViewedSide() == side) return board;
    return nullptr;
}

Routine BoardWorldViewBinder::BindCo() {
    co_await WaitUntil(BattleNetGameManager::Find, ManagerTimeout);
    if (BattleNetGameManager::Find()) {
        Log::Info("[BoardWorldViewBinder] Manager found: BattleNetGameManager");
        co_await WaitUntil(IsBattleSpawned);
        if (IsBattleSpawned()) Log::Info("[BoardWorldViewBinder] Manager spawned, IsNetSpawned=true");
        // Nothing tests how this wait ended, so binding goes on after the limit even if a seat is
        // still empty.
        co_await WaitUntil(AreBothPlayersSeated, PlayersTimeout);
    }
    // Looked up again, because the manager may have gone during the waits. Without one the boards
    // stay unbound and OnBound is not raised.
    auto* manager = BattleNetGameManager::Find();
    if (!manager) {
        Log::Error("[BoardWorldViewBinder] ❌ BattleNetGameManager not found after timeout!");
        co_return;
    }
    Log::Info("[BoardWorldViewBinder] Players synced: Player0={0}, Player1={1}", manager->Player0(),
              manager->Player1());

    const int localSide = manager->GetLocalSide();
    if (localView) localView->Bind(*manager, localSide);
    if (enemyView) enemyView->Bind(*manager, OtherSide(localSide));
    if (auto* selection = BoardSelectionManager::Find()) {
        selection->SetLocalBoard(localView.Get());
        selection->SetEnemyBoard(enemyView.Get());
        Log::Info("[BoardWorldViewBinder] BoardSelectionManager bound: local={0}, enemy={1}",
                  NameOf(localView), NameOf(enemyView));
    } else {
        Log::Warning("[BoardWorldViewBinder] BoardSelectionManager NOT FOUND!");
    }
    // Set before the event, so a listener that calls GetBoardView already gets its board.
    isBound = true;
    OnBound(localView.Get(), enemyView.Get());
    Log::Info("[BoardWorldViewBinder] ✅ Binding complete!");
}

} // namespace tessivar
