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
    const auto* manager = BattleNetGameManager::Instance();
    return manager && manager->IsNetSpawned();
}

bool AreBothPlayersSeated() {
    const auto* manager = BattleNetGameManager::Instance();
    return IsBattleSpawned() && !manager->Player0().IsNone() && !manager->Player1().IsNone();
}

} // namespace

BoardWorldView* BoardWorldViewBinder::GetBoardView(int side) const {
    for (auto* board : {localView.Get(), enemyView.Get()})
        if (isBound && board && board->GetViewedSide() == side) return board;
    return nullptr;
}

Routine BoardWorldViewBinder::BindCo() {
    co_await WaitUntil(BattleNetGameManager::Instance, ManagerTimeout);
    if (BattleNetGameManager::Instance()) {
        co_await WaitUntil(IsBattleSpawned);
        co_await WaitUntil(AreBothPlayersSeated, PlayersTimeout);
    }
    auto* manager = BattleNetGameManager::Instance();
    if (!manager) {
        Log::Error("[BoardWorldViewBinder] ❌ BattleNetGameManager not found after timeout!");
        co_return;
    }

    const int localSide = manager->GetLocalSide();
    if (localView) localView->Bind(*manager, localSide);
    if (enemyView) enemyView->Bind(*manager, OtherSide(localSide));
    if (auto* selection = BoardSelectionManager::Instance()) {
        selection->SetLocalBoard(localView.Get());
        selection->SetEnemyBoard(enemyView.Get());
    } else {
        Log::Warning("[BoardWorldViewBinder] BoardSelectionManager NOT FOUND!");
    }
    isBound = true;
    OnBound(localView.Get(), enemyView.Get());
    Log::Info("[BoardWorldViewBinder] ✅ Binding complete!");
}

} // namespace tessivar
