/*
 * Carries an attack from the first tap to the request sent to the battle manager, and draws its
 * marks, prompt and buttons. The attacker and target are kept in the shared selection rather than
 * here; this class holds just the marked unit, the two board views and the last tested tap. Cell
 * handlers check a tap against the manager's rules, then change the selection or pass it to
 * ExecuteAttack, which sends the request and cancels the selection. ShowHighlights rebuilds the
 * display from the selection, so it has to run after the selection changes.
 */
#include "battle/hud/input/CombatInputController.h"

#include <array>

#include "battle/hud/LocalBattle.h"
#include "battle/hud/status/NoticeView.h"
#include "battle/tutorial/TutorialInputFilter.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/unit/UnitView.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "ui/scene/Stage.h"

namespace tessivar {
namespace {

// Passed as the target in place of a cell. Cells count from 0, so it can't be mistaken for one.
constexpr int EnemyBase = -1;

const SelectionContext& Selection() {
    return LocalBattle::Input().Selection();
}

std::string NameOf(const BoardWorldView* view) {
    return view ? view->GetBoardName() : "null";
}

// Cells are numbered row by row, so row r is the run of BoardCols bits starting at r * BoardCols.
// With four columns, say, row 1 is 0b1111 shifted by 4, which is cells 4 to 7.
CellSet RowOf(int cell) {
    return CellSet((1u << BoardCols) - 1)
           << (static_cast<std::size_t>(BattleNetGameManager::ToRow(cell)) * BoardCols);
}

} // namespace

void CombatInputController::Awake() {
    attackBaseButton.OnClick(*this, &CombatInputController::OnEnemyBaseClicked);
    cancelButton.OnClick(*this, &CombatInputController::CancelAttackMode);
    // Escape does nothing here outside attack mode, so it can't cancel another kind of action
    // through this handler.
    Stage::Current().OnKey.Subscribe(*this, [this](Qt::Key key) {
        if (key == Qt::Key_Escape && IsInAttackMode()) CancelAttackMode();
    });
    // Passes on the attacker's and target's cells alone; the other arguments are dropped, so a
    // listener can't tell from the event which side attacked.
    BattleNetGameManager::Instance().OnAttackExecuted.Subscribe(
        *this, [this](int, int attacker, int, int target, auto...) { OnAttackExecuted(attacker, target); });
}

// Null is accepted: the methods that draw on a board test its view first.
void CombatInputController::SetLocalBoardView(BoardWorldView* view) {
    localBoardView = view;
    Log::Info("[CombatInput] SetLocalBoardView: {0}", NameOf(view));
}

void CombatInputController::SetEnemyBoardView(BoardWorldView* view) {
    enemyBoardView = view;
    Log::Info("[CombatInput] SetEnemyBoardView: {0}", NameOf(view));
}

int CombatInputController::SelectedAttackerIndex() const {
    return Selection().AttackerIndex();
}

int CombatInputController::SelectedTargetIndex() const {
    return Selection().AttackTargetIndex();
}

// The attack mode test comes before the manager's, so the manager is never asked about a negative
// attacker. With no manager the answer is no.
bool CombatInputController::CanClickEnemyBase() const {
    const auto* gm = LocalBattle::Manager();
    return gm && IsInAttackMode() &&
           gm->CanAttackEnemyBase(LocalBattle::Input().MySide(), SelectedAttackerIndex());
}

void CombatInputController::EnterCombatMode() {
    Log::Info("[CombatInput] EnterCombatMode - waiting for attacker selection");
}

// The marked unit is remembered instead of being looked up, because by the time this runs the
// selection may already name another attacker, or none.
void CombatInputController::ForceIdle() {
    if (markedAttacker) markedAttacker->SetSelected(false);
    markedAttacker = {};
    SetAttacking(false);
}

// Ends the selection and leaves the drawing alone: the bar and the attacker's mark go when
// ShowHighlights next runs and finds no attacker.
void CombatInputController::CancelAttackMode() {
    Log::Info("[CombatInput] CancelAttackMode");
    LocalBattle::Input().CancelCurrentAction();
}

// Enemy cells and empty own cells are passed over silently. The toast is for an own unit that
// can't attack now. A manager must exist by the time this is called.
void CombatInputController::HandleNoneStateClick(BoardSide side, int cell) {
    if (side != BoardSide::Local) return;
    Log::Info("[CombatInput] BoardSelection_LocalCellClicked: index={0}", cell);
    const auto& gm = *LocalBattle::Manager();
    const int mySide = LocalBattle::Input().MySide();
    if (!gm.IsOccupied(mySide, cell)) return;
    if (gm.CanUnitAttack(mySide, cell))
        SelectAttacker(cell);
    else
        notices->ShowToast(Loc::Get("battle.combat.cannot_attack"));
}

void CombatInputController::HandleAttackReadyClick(BoardSide side, int cell) {
    if (side == BoardSide::Local)
        HandleLocalCellClick(cell);
    else
        OnEnemyCellSelected(cell);
}

// With cell 2 attacking, a tap on 2 or on an empty own cell cancels, and a tap on a unit at 5 that
// can attack makes 5 the attacker. A unit that can't attack brings a toast and leaves 2 chosen.
void CombatInputController::HandleLocalCellClick(int cell) {
    Log::Info("[CombatInput] BoardSelection_LocalCellClicked: index={0}", cell);
    auto& input = LocalBattle::Input();
    const auto& gm = *LocalBattle::Manager();
    if (!gm.IsOccupied(input.MySide(), cell) || cell == SelectedAttackerIndex())
        input.CancelCurrentAction();
    else if (gm.CanUnitAttack(input.MySide(), cell))
        SelectAttacker(cell);
    else
        notices->ShowToast(Loc::Get("battle.combat.cannot_attack"));
}

// Sorts the tap in a fixed order: an empty cell is a try at the base, a unit out of reach is
// refused, a repeated tap attacks, and a first tap only chooses the target.
void CombatInputController::OnEnemyCellSelected(int cell) {
    if (!IsInAttackMode()) return;
    Log::Info("[CombatInput] BoardSelection_EnemyCellClicked: index={0}, attackMode=true", cell);
    if (!LocalBattle::CanProcessInput()) return;
    auto& input = LocalBattle::Input();
    const auto& gm = *LocalBattle::Manager();
    const int enemySide = OtherSide(input.MySide());
    const int attacker = SelectedAttackerIndex();
    if (!gm.IsOccupied(enemySide, cell)) {
        // An empty cell stands for the enemy base when it lies in the attacker's own row; both
        // boards number their cells alike, so one row mask serves for both. In another row, or
        // while the base can't be attacked, the tap ends in the toast below.
        if (RowOf(attacker)[cell] && CanClickEnemyBase()) {
            Log::Info("[CombatInput] Base attack from row {0}", BattleNetGameManager::ToRow(attacker));
            return OnEnemyBaseClicked();
        }
        notices->ShowToast(Loc::Get("battle.combat.row_blocked"));
    } else if (std::array<bool, CellCount> valid{};
               gm.GetValidAttackTargets(input.MySide(), attacker, valid), !valid[cell]) {
        notices->ShowToast(Loc::Get("battle.combat.invalid_target"));
    } else if (CheckDoubleClick(enemySide, cell) || cell == SelectedTargetIndex()) {
        // Reached by a quick repeat or by a later tap on the target already chosen, however long
        // after. The double-tap test is evaluated first, so the tap is recorded in both cases.
        ExecuteAttack(cell);
    } else {
        input.SetAttackTarget(cell);
        Log::Info("[CombatInput] Target selected: {0}", cell);
    }
}

// Records the tap whatever the answer, so each tested tap is compared with the one tested before
// it. At a threshold of 0.3, taps on one cell at 10.0 and 10.2 make a pair, while 10.0 and 10.5 do
// not. The starting side and cell of -1 match no real tap.
bool CombatInputController::CheckDoubleClick(int side, int cell) {
    const double now = Time::Now();
    const bool isDouble =
        side == lastClickedSide && cell == lastClickedCell && now - lastClickTime < doubleClickThreshold;
    lastClickTime = now;
    lastClickedSide = side;
    lastClickedCell = cell;
    return isDouble;
}

void CombatInputController::SelectAttacker(int cell) {
    LocalBattle::Input().SelectAttacker(cell);
    Log::Info("[CombatInput] Attacker selected: {0}", cell);
}

// Serves both the base button and a tap on an empty cell of the attacker's row, so it repeats the
// checks itself. The base needs no confirming tap. A tutorial step that doesn't allow the attack
// stops it without a message.
void CombatInputController::OnEnemyBaseClicked() {
    if (!LocalBattle::CanProcessInput() || !CanClickEnemyBase())
        return Log::Info("[CombatInput] OnEnemyBaseClicked - cannot attack base");
    if (TutorialInputFilter::IsAllowed(TutorialAction::AttackBase)) ExecuteAttack(EnemyBase);
}

// The request comes first: the camera keeps its combat pose only if the attack is already resolving.
void CombatInputController::ExecuteAttack(int target) {
    // Copied now because the cancel below ends the selection that holds it, and the log lines
    // still need it.
    const int attacker = SelectedAttackerIndex();
    LocalBattle::Manager()->RequestAttack(attacker, target);
    if (target != EnemyBase) OnAttackRequested(attacker, target);
    LocalBattle::Input().CancelCurrentAction();
    if (target == EnemyBase)
        Log::Info("[CombatInput] Base attack executed: {0}", attacker);
    else
        Log::Info("[CombatInput] Attack executed: {0} → {1}", attacker, target);
}

// Starts from ForceIdle so that a former attacker loses its mark before a new one gets it. With no
// attacker chosen it stops there, which makes it the way to take the bar down as well.
void CombatInputController::ShowHighlights() {
    ForceIdle();
    if (!IsInAttackMode()) return;
    SetAttacking(true);

    const int attacker = SelectedAttackerIndex();
    if (auto* board = localBoardView.Get()) {
        // The unit's view may be missing; its cell is selected on the board even then.
        markedAttacker = board->GetUnitByDataIndex(attacker);
        if (markedAttacker) markedAttacker->SetSelected(true);
        board->SelectCell(attacker);
    }
    ApplyTargetHighlights(attacker);

    attackBaseButton.SetActive(CanClickEnemyBase());
    // The prompt follows the two taps: first pick a target, then, once one is chosen, tap it again
    // to confirm.
    statusText.SetKey(Selection().HasAttackTarget() ? "battle.combat.confirm_attack"
                                                    : "battle.combat.select_target");
    // Raised on each redraw that finds an attacker, even an unchanged one, so listeners must bear
    // repeats.
    OnAttackerSelected(attacker);
}

void CombatInputController::HighlightTarget(int cell) const {
    if (enemyBoardView) enemyBoardView->SelectCell(cell);
}

void CombatInputController::ApplyTargetHighlights(int attacker) const {
    auto* board = enemyBoardView.Get();
    const auto* gm = LocalBattle::Manager();
    if (!board || !gm)
        return Log::Error(
            "[CombatInput] ApplyTargetHighlights FAILED - null refs: enemyBoardView={0}, gm={1}, "
            "local={2}",
            board != nullptr, gm != nullptr, true);
    const int mySide = LocalBattle::Input().MySide();
    Log::Info("[CombatInput] ApplyTargetHighlights: attackerIndex={0}, attackerRow={1}, mySide={2}", attacker,
              BattleNetGameManager::ToRow(attacker), mySide);
    // The manager fills a plain bool array while the board takes a CellSet, so the result is
    // copied over cell by cell.
    std::array<bool, CellCount> mask{};
    AttackTargets targets;
    gm->GetAttackableTargets(mySide, attacker, mask, targets.canAttackBase);
    for (int cell = 0; cell < CellCount; ++cell)
        targets.cells[cell] = mask[cell];
    Log::Info("[CombatInput] GetAttackableTargets returned: {0} targets, canAttackBase={1}",
              targets.cells.count(), targets.canAttackBase);
    board->SetAttackTargetMask(targets.cells);
    if (targets.canAttackBase) {
        // Cells already lit as attackable units are taken out, so no cell is in both masks. If the
        // row is cells 4 to 7 and the unit on 5 can be attacked, the base mask is 4, 6 and 7.
        board->SetBaseAttackMask(RowOf(attacker) & ~targets.cells);
        Log::Info("[CombatInput] Base attack mask applied for row {0}",
                  BattleNetGameManager::ToRow(attacker));
    } else {
        // Otherwise a row lit for an earlier attacker could stay lit for one that can't reach the
        // base.
        board->ClearBaseAttackMask();
    }
    Log::Info("[CombatInput] Highlights applied: attacker={0}, attackTargets={1}, canAttackBase={2}",
              attacker, targets.cells.count(), targets.canAttackBase);
    // Brings back the mark of a target chosen by a first tap, since the redraw begins with cleared
    // boards.
    if (Selection().HasAttackTarget()) HighlightTarget(SelectedTargetIndex());
}

} // namespace tessivar
