#include "battle/hud/input/CombatInputController.h"

#include "battle/hud/LocalBattle.h"
#include "battle/hud/status/NoticeView.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/unit/UnitView.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/scene/Stage.h"
#include "tutorial/TutorialInputFilter.h"

namespace tessivar {
namespace {

constexpr int EnemyBase = -1;

const SelectionContext& Selection() {
    return LocalBattle::Input().Selection();
}

CellSet RowOf(int cell) {
    return CellSet((1u << BoardCols) - 1) << (cell / BoardCols * BoardCols);
}

} // namespace

void CombatInputController::Awake() {
    attackBaseButton.OnClick(*this, &CombatInputController::OnEnemyBaseClicked);
    cancelButton.OnClick(*this, &CombatInputController::CancelAttackMode);
    Stage::Current().OnKey.Subscribe(*this, [this](Qt::Key key) {
        if (key == Qt::Key_Escape && IsInAttackMode()) CancelAttackMode();
    });
}

bool CombatInputController::IsInAttackMode() const {
    return Selection().HasAttacker();
}

bool CombatInputController::CanClickEnemyBase() const {
    const auto* gm = LocalBattle::Manager();
    return gm && IsInAttackMode() &&
           gm->CanAttackEnemyBase(LocalBattle::Input().MySide(), Selection().AttackerIndex());
}

void CombatInputController::CancelAttackMode() {
    Log::Info("[CombatInput] CancelAttackMode");
    LocalBattle::Input().CancelCurrentAction();
}

void CombatInputController::HandleCellClick(BoardSide side, int cell) {
    if (side == BoardSide::Local)
        HandleLocalCellClick(cell);
    else if (IsInAttackMode())
        HandleEnemyCellClick(cell);
}

void CombatInputController::HandleLocalCellClick(int cell) {
    auto& input = LocalBattle::Input();
    const auto& gm = *LocalBattle::Manager();
    if (!gm.IsOccupied(input.MySide(), cell) || cell == Selection().AttackerIndex())
        input.CancelCurrentAction();
    else if (gm.CanUnitAttack(input.MySide(), cell))
        input.SelectAttacker(cell);
    else
        notices->ShowToast(Loc::Get("battle.combat.cannot_attack"));
}

void CombatInputController::HandleEnemyCellClick(int cell) {
    auto& input = LocalBattle::Input();
    const auto& gm = *LocalBattle::Manager();
    const int attacker = Selection().AttackerIndex();
    if (!gm.IsOccupied(OtherSide(input.MySide()), cell)) {
        if (RowOf(attacker)[cell] && CanClickEnemyBase()) return OnEnemyBaseClicked();
        notices->ShowToast(Loc::Get("battle.combat.row_blocked"));
    } else if (!gm.GetValidAttackTargets(input.MySide(), attacker).cells[cell]) {
        notices->ShowToast(Loc::Get("battle.combat.invalid_target"));
    } else if (cell == Selection().AttackTargetIndex()) {
        ExecuteAttack(cell);
    } else {
        input.SetAttackTarget(cell);
    }
}

void CombatInputController::OnEnemyBaseClicked() {
    if (!LocalBattle::CanProcessInput() || !CanClickEnemyBase())
        return Log::Info("[CombatInput] OnEnemyBaseClicked - cannot attack base");
    if (TutorialInputFilter::IsAllowed(TutorialAction::AttackBase)) ExecuteAttack(EnemyBase);
}

// The request comes first: the camera keeps its combat pose only if the attack is already resolving.
void CombatInputController::ExecuteAttack(int target) {
    const int attacker = Selection().AttackerIndex();
    LocalBattle::Manager()->RequestAttack(attacker, target);
    LocalBattle::Input().CancelCurrentAction();
    Log::Info("[CombatInput] Attack executed: {0} → {1}", attacker, target);
}

void CombatInputController::ShowHighlights() {
    if (markedAttacker) markedAttacker->SetSelected(false);
    markedAttacker = {};
    SetAttacking(IsInAttackMode());
    if (!attacking) return;

    const int attacker = Selection().AttackerIndex();
    auto& board = *LocalBattle::Board(BoardSide::Local);
    markedAttacker = board.GetUnitByDataIndex(attacker);
    markedAttacker->SetSelected(true);
    board.SelectCell(attacker);
    ApplyTargetHighlights(attacker);

    attackBaseButton.SetActive(CanClickEnemyBase());
    statusText.SetKey(Selection().HasAttackTarget() ? "battle.combat.confirm_attack"
                                                    : "battle.combat.select_target");
}

void CombatInputController::ApplyTargetHighlights(int attacker) const {
    const auto targets =
        LocalBattle::Manager()->GetAttackableTargets(LocalBattle::Input().MySide(), attacker);
    auto& board = *LocalBattle::Board(BoardSide::Enemy);
    board.SetAttackTargetMask(targets.cells);
    if (targets.canAttackBase) board.SetBaseAttackMask(RowOf(attacker) & ~targets.cells);
    if (Selection().HasAttackTarget()) board.SelectCell(Selection().AttackTargetIndex());
}

} // namespace tessivar
