#include "battle/hud/LocalBattle.h"

#include "battle/tutorial/TutorialManager.h"
#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardSideUtil.h"
#include "battle/views/input/BattleStateManager.h"
#include "net/BattleNetGameManager.h"

namespace tessivar {

BattleNetGameManager* LocalBattle::Manager() {
    auto* gm = BattleNetGameManager::Find();
    return gm && gm->IsNetSpawned() ? gm : nullptr;
}

BattleStateManager& LocalBattle::Input() {
    return BattleStateManager::Instance();
}

BoardWorldView* LocalBattle::Board(BoardSide side) {
    const auto* boards = BoardSelectionManager::Find();
    return boards ? boards->GetBoard(side) : nullptr;
}

GamePhase LocalBattle::Phase() {
    const auto* gm = Manager();
    return gm ? gm->CurrentPhase() : GamePhase::Loading;
}

bool LocalBattle::IsPlaying() {
    return Phase() == GamePhase::Playing && !Manager()->MatchEnded();
}

// The input state follows the battle by up to a frame, and reads `Ready` while a turn's triggers resolve.
// The tutorial holds input while one of its pages is due, so that no tap runs ahead of the pages.
bool LocalBattle::CanProcessInput() {
    const auto* gm = Manager();
    const auto* tutorial = TutorialManager::Find();
    return IsPlaying() && Input().CanInteractWithHand() && gm->IsLocalPlayerTurn() && !gm->IsResolving() &&
           !gm->IsQueueProcessing() && !(tutorial && tutorial->HoldsMatch());
}

int LocalBattle::SideOf(BoardSide side) {
    return BoardSideUtil::ToNetworkSide(side, Input().MySide());
}

bool LocalBattle::IsClient() {
    const auto* gm = Manager();
    return gm && !gm->HasStateAuthority();
}

void LocalBattle::RequestHandIfClient() {
    if (IsClient()) Manager()->RequestHandSyncFromHost();
}

} // namespace tessivar
