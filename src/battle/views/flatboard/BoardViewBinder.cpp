/*
 * Waits for the battle manager to appear, sorts the flat boards by their horizontal centre and
 * gives out the two sides from the ends of that list. Start launches the wait, which ends in Bind.
 * Boards between the outermost two receive a manager but keep their own side and mirroring.
 */
#include "battle/views/flatboard/BoardViewBinder.h"

#include "battle/views/flatboard/BoardView.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Clock.h"
#include "ui/scene/Stage.h"

namespace tessivar {
namespace {

constexpr double ManagerWaitSeconds = 5;

float GetWorldCenterX(BoardView* board) {
    return board->Self().CenterIn(&Stage::Current().SceneLayer()).x;
}

} // namespace

void BoardViewBinder::Start() {
    if (bindOnStart) StartRoutine(BindCo());
}

Routine BoardViewBinder::BindCo() {
    const double deadline = Time::RealNow() + ManagerWaitSeconds;
    do {
        // At least one frame passes before binding, even when the manager already exists.
        co_await NextFrame();
    } while (!BattleNetGameManager::Find() && Time::RealNow() < deadline);
    // Also runs when the wait timed out; Bind then returns at its null check.
    Bind();
}

std::vector<BoardView*> BoardViewBinder::BoardsFromLeft() const {
    std::vector<BoardView*> boards;
    for (const auto& target : targets)
        if (target) boards.push_back(target.Get());
    // A list that holds only empty links gives no boards, since the scene is searched only when
    // the list itself has no entries.
    if (targets.empty())
        for (const auto& component : AllIn(Stage::Current().SceneLayer()))
            if (auto* board = dynamic_cast<BoardView*>(component.data())) boards.push_back(board);
    std::ranges::sort(boards, {}, GetWorldCenterX);
    return boards;
}

void BoardViewBinder::Bind() {
    auto* manager = BattleNetGameManager::Find();
    const auto boards = BoardsFromLeft();
    if (!manager || boards.empty()) return;
    for (auto* board : boards)
        if (!board->manager) board->manager = manager;

    auto* left = boards.front();
    auto* right = boards.size() > 1 ? boards.back() : nullptr;
    left->frontIsRight = true;
    if (right) right->frontIsRight = false;

    // A lone board counts as the left one: it becomes the local side or the opponent's by
    // `leftIsLocal`, and the other role stays unfilled.
    if (auto* local = leftIsLocal ? left : right) {
        local->viewSide = BoardView::LocalSide;
        local->clickToSummon = true;
    }
    auto* opponent = leftIsLocal ? right : left;
    if (!opponent) return;
    opponent->viewSide = BoardView::OpponentSide;
    opponent->clickToSummon = false;
    if (!autoMirrorOpponent) return;
    opponent->mirrorOpponent = true;
    opponent->mirrorX = mirrorX;
    opponent->mirrorY = autoMirrorYByFrontRow ? manager->GetLocalSide() == 0 : manualMirrorY;
}

} // namespace tessivar
