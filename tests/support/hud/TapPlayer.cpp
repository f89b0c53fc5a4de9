/*
 * Plays a battle by tapping what the screen shows and reading the selection back after a tap to
 * decide on the next one. PlayMatch, PlayUntilTurn and PassMatch share a loop that waits for the
 * battle and then repeats one act until the result appears or the wanted turn has begun. Act looks
 * at the screen afresh and makes at most one move, so a move that the screen did not take up is
 * left, and the next call chooses again.
 */
#include "support/hud/TapPlayer.h"

#include "battle/hud/LocalBattle.h"
#include "battle/hud/input/Aim.h"
#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardSideUtil.h"
#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/input/BattleStateManager.h"
#include "content/cards/CardContent.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Runtime.h"
#include "support/net/Autoplayer.h"
#include "support/ui/Pilot.h"

namespace tessivar {
namespace {

constexpr double LongestMatchSeconds = 3600;
constexpr double BetweenTapsSeconds = 0.2;

const SelectionContext& Selection() {
    return LocalBattle::Input().Selection();
}

// A figure takes the taps on the cell behind it, all but those near that cell's corners.
QPointF PlaceOn(const BoardWorldCellView& cell) {
    // The middle is tried first, then places further out, row by row: (0.5, 0.5), then 0.3 and 0.7
    // across at the same height, up to 25 places in all.
    constexpr qreal Shares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    for (const qreal down : Shares) {
        for (const qreal across : Shares) {
            const QPointF place = cell.mapToScene({cell.width() * across, cell.height() * down});
            if (BoardSelectionManager::CellAt(place) == &cell) return place;
        }
    }
    throw PilotError(FromQt(cell.objectName()) + " is covered by figures");
}

} // namespace

void TapPlayer::PlayMatch() {
    RepeatUntilResult([this] { Act(); });
}

void TapPlayer::PlayUntilTurn(int turn) {
    // The loop ends when the turn count exceeds its limit, so turn 3 is passed as 2 and play stops
    // as soon as the count is 3.
    RepeatUntilResult([this] { Act(); }, turn - 1);
}

void TapPlayer::PassMatch() {
    RepeatUntilResult([this] {
        pilot.Wait(BetweenTapsSeconds);
        for (const auto* button : {"mulligan.confirm", "battle.endTurn"})
            if (pilot.CanTap(button)) pilot.Tap(button);
    });
}

void TapPlayer::RepeatUntilResult(const std::function<void()>& act, int lastTurn) {
    const auto scope = pilot.runtime.Enter();
    if (!pilot.WaitUntil([&] { return pilot.Find("battle") != nullptr; }))
        throw PilotError("there is no battle");
    // Bounds the whole match, so that a battle that never ends becomes an error instead of an
    // endless loop.
    const double limit = Time::RealNow() + LongestMatchSeconds;
    while (!pilot.Find("result")) {
        if (!pilot.Find("battle") || Time::RealNow() > limit) throw PilotError("the battle has no result");
        // The manager may be absent for a while, which just means another act. With the default
        // limit of INT_MAX this never ends the loop.
        if (const auto* battle = LocalBattle::Manager(); battle && battle->TurnCount() > lastTurn) return;
        act();
    }
}

void TapPlayer::Act() {
    const auto scope = pilot.runtime.Enter();
    // Waiting comes before the checks, so frames pass even when there is nothing to do, as during
    // the opponent's turn.
    pilot.Wait(BetweenTapsSeconds);
    if (pilot.CanTap("tutorial.close")) return pilot.Tap("tutorial.close");
    if (pilot.CanTap("mulligan.confirm")) return Mulligan();
    if (!LocalBattle::CanProcessInput() || !pilot.CanTap("battle.endTurn")) return;

    // A tap on the sky drops a move that was broken off.
    if (Selection().Type() != SelectionType::None) pilot.TapAt({1, 1});
    const Move move = ChooseGreedyMove(*LocalBattle::Manager());
    switch (move.kind) {
    case Move::Kind::EndTurn: return pilot.Tap("battle.endTurn");
    case Move::Kind::PlayCard: return PlayCard(move);
    case Move::Kind::Attack: return Attack(move);
    }
}

void TapPlayer::Mulligan() {
    for (const int slot : ChooseGreedyMulligan(*LocalBattle::Manager()))
        pilot.Tap(Format("mulligan.card.{0}", slot));
    pilot.Tap("mulligan.confirm");
}

void TapPlayer::PlayCard(const Move& move) {
    TapCard(move.handIndex);
    // The first tap only selects the card. If the screen did not accept it, the move is given up
    // here.
    if (Selection().CardIndex() != move.handIndex) return;
    if (move.cell >= 0) TapCell(LocalBattle::Input().MySide(), move.cell);
    // What the screen asks for now decides: a target if it is aiming, or a second tap on the card
    // itself if the move has neither a cell nor a target to tap.
    if (Selection().Type() == SelectionType::Targeting)
        ChooseTarget(move);
    else if (move.cell < 0)
        TapCard(move.handIndex);
}

// The screen may insist on a target where the autoplayer saw none worth choosing.
void TapPlayer::ChooseTarget(const Move& move) {
    int side = move.targetSide;
    int cell = move.targetIndex;
    const auto aim = Aim::Of(CardContent::Get(move.card));
    for (const int candidate : BothSides) {
        const auto targets =
            aim->Targets(LocalBattle::Manager()->Rules(), LocalBattle::Input().MySide(), candidate);
        // The test of `side` skips the search when the move already names a side and ends it at
        // the first valid cell otherwise.
        for (int index = 0; side < 0 && index < CellCount; ++index)
            if (targets[index]) side = candidate, cell = index;
    }
    // No cell at this point means that the enemy player is the target.
    if (cell < 0) return pilot.Tap("enemy.tap");
    TapCell(side, cell);
    // If the card is still selected, the first tap only marked the target, and a second one on the
    // same cell confirms it.
    if (Selection().HasCard()) TapCell(side, cell);
}

void TapPlayer::Attack(const Move& move) {
    TapCell(LocalBattle::Input().MySide(), move.cell);
    if (!Selection().HasAttacker()) return;
    // A negative index stands for the base, which is tapped through the enemy player's own area
    // and needs no second tap here.
    if (move.targetIndex < 0) return pilot.Tap("enemy.tap");
    TapCell(move.targetSide, move.targetIndex);
    if (Selection().HasAttackTarget()) TapCell(move.targetSide, move.targetIndex);
}

// In a full hand only the left edge of a card shows.
void TapPlayer::TapCard(int slot) {
    const auto& card = pilot.Expect(Format("hand/HandCard_{0}", slot));
    pilot.TapAt(card.mapToScene({card.width() * 0.25, card.height() * 0.15}));
    pilot.Wait(BetweenTapsSeconds);
}

void TapPlayer::TapCell(int side, int cell) {
    // Moves name sides as the network does, while the screen arranges its boards relative to the
    // local player.
    const auto board = BoardSideUtil::FromNetworkSide(side, LocalBattle::Input().MySide());
    pilot.TapAt(PlaceOn(*BoardSelectionManager::Instance().GetCellView(board, cell)));
    pilot.Wait(BetweenTapsSeconds);
}

} // namespace tessivar
