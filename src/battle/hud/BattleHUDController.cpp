/*
 * Routes battle events, taps and button presses to the parts of the battle screen, and repaints
 * what depends on them. OnEnable subscribes to the input state, the battle, the boards and the
 * opening sequence, and the handlers then pass the work on to the hand, the status view, the card
 * input or the combat controller. The current selection lives in LocalBattle::Input(), and the
 * highlights are redrawn from it, not remembered here. Turn handling waits until the opening
 * reports that play has started. Subscriptions are grouped under separate owners, so that one
 * group can be released and renewed without the others.
 */
#include "battle/hud/BattleHUDController.h"

#include "battle/hud/LocalBattle.h"
#include "battle/hud/flow/MatchClosing.h"
#include "battle/hud/flow/MatchOpening.h"
#include "battle/hud/flow/MulliganScreen.h"
#include "battle/hud/hand/HandPresenter.h"
#include "battle/hud/input/CardPlayInput.h"
#include "battle/hud/input/CombatInputController.h"
#include "battle/hud/input/UnitSelectionManager.h"
#include "battle/hud/status/BattleStatusView.h"
#include "battle/hud/status/NoticeView.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/board/BoardWorldViewBinder.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/panels/DiscardPileView.h"
#include "battle/views/playback/ActionVisualizer.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/CardDef.h"
#include "content/cards/UnitContent.h"
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "net/BattleNetGameManager.h"
#include "net/LocalPlayerState.h"
#include "net/MatchContext.h"
#include "platform/runtime/Log.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

bool IsMine(int side) {
    return side == LocalBattle::Input().MySide();
}

std::string NameOf(const BoardWorldView& view) {
    return view.GetBoardName();
}

} // namespace

void BattleHUDController::Awake() {
    ResolveRefs();
    SubscribeToButtons();
    InitCombatMode();
}

// Attack mode begins with a tap on an own unit, so a scene's attack-mode button stays hidden. The end-turn
// button names the attack in speed mode, where ending the turn attacks by itself.
void BattleHUDController::InitCombatMode() {
    // A controller linked by the scene is kept; otherwise the first one among this component's own
    // is taken. The code further down uses it without a check, so the scene must hold one.
    if (!combatController) {
        for (const auto& component : AllIn(*this))
            if (auto* found = qobject_cast<CombatInputController*>(component.data())) {
                combatController = found;
                break;
            }
    }
    attackModeButton.SetActive(false);
    // The first labels are set by a direct call, as the subscription to language changes is made
    // only in OnEnable.
    OnLocaleChanged(LocaleManager::Instance().CurrentLanguage());
    enemyBaseButton.OnClick(*this, [this] { OnEnemyBaseButtonClicked(); });
    combatCancelButton.OnClick(*this, [this] { OnCombatCancelButtonClicked(); });
    // The cancel button stands on the attack bar, which shows only in attack mode.
    combatController->SetAttacking(false);
    hands->SaveHandOriginalPositions();
    status->RefreshBaseHpUI();
}

void BattleHUDController::BindCombatModeEvents() {
    // SubscribeToEvents runs on every enable and every Bind. The flag keeps a second pass from
    // adding the same handler twice, and it is lowered together with the release of the owner.
    if (isSubscribedToCombatMode) return;
    combatController->OnAttackerSelected.Subscribe(
        combatModeEvents, [this](int attackerIndex) { OnCombatAttackerSelected(attackerIndex); });
    isSubscribedToCombatMode = true;
}

void BattleHUDController::UnbindCombatModeEvents() {
    combatModeEvents.Release();
    isSubscribedToCombatMode = false;
}

// The index is not needed: the refresh asks the combat controller afresh whether the base can be
// clicked with the attacker now chosen.
void BattleHUDController::OnCombatAttackerSelected(int) {
    RefreshEnemyBaseHighlight();
}

void BattleHUDController::OnEnable() {
    isSubscribedToVisualizer = false;
    ResolveRefs();
    // Subscribing comes before opening->Begin(), so that OnBattleReady and OnPlayStarted find
    // their handlers in place even if the opening raises them at once.
    SubscribeToEvents();
    RefreshAll();
    LocaleManager::OnLocaleChanged().Subscribe(localeEvents,
                                               [this](GameLanguage lang) { OnLocaleChanged(lang); });
    opening->Begin();
}

void BattleHUDController::OnDisable() {
    // The button handlers are not released here. They belong to the component itself, were wired
    // once in Awake, and would not be wired again by the next OnEnable.
    UnsubscribeFromEvents();
    UnsubscribeFromVisualizerEvents();
    localeEvents.Release();
}

void BattleHUDController::OnDestroy() {
    UnsubscribeFromEvents();
    UnsubscribeFromVisualizerEvents();
    StopEndTurnButtonGlow();
}

// Fills only the pointers that are still empty, so repeated calls keep what Bind has set. A lookup
// may find nothing, which is why the subscribing methods check each pointer before they use it.
void BattleHUDController::ResolveRefs() {
    if (!gm) gm = BattleNetGameManager::Find();
    if (!local) local = LocalPlayerState::Find();
    if (!stateManager) stateManager = BattleStateManager::Find();
    if (!boardSelectionManager) boardSelectionManager = BoardSelectionManager::Find();
}

void BattleHUDController::Bind(BattleNetGameManager* newGm, LocalPlayerState* newLocal) {
    // The old subscriptions go before the pointers change, and the new ones are made from the new
    // objects. A null argument is looked up again by ResolveRefs. The visualizer's subscriptions
    // have an owner of their own and stay as they are.
    UnsubscribeFromEvents();
    gm = newGm;
    local = newLocal;
    ResolveRefs();
    SubscribeToEvents();
    RefreshAll();
}

void BattleHUDController::OnLocaleChanged(GameLanguage) {
    status->endTurnActiveText =
        ToQt(Loc::Get(MatchContext::IsSpeedMode() ? "battle.btn.attack_mode" : "battle.btn.end_turn"));
    status->endTurnInactiveText = ToQt(Loc::Get("battle.btn.enemy_turn"));
}

void BattleHUDController::StopEndTurnButtonGlow() {
    status->SetEndTurnGlowing(false);
}

// Call UnsubscribeFromEvents before calling this again: the board input and combat mode groups are
// guarded by flags, but the handlers under `events` are not and would be doubled.
void BattleHUDController::SubscribeToEvents() {
    SubscribeToInputState();
    SubscribeToBattle();
    SubscribeToBoardInput();
    BindCombatModeEvents();
    if (auto* binder = BoardWorldViewBinder::Find()) {
        // The binder's own account of the binding: the line is its, said while it hands the boards over.
        binder->OnBound.Subscribe(events, [this](BoardWorldView* local, BoardWorldView* enemy) {
            BindBoardView(local);
            BindEnemyBoardView(enemy);
            Log::Info("[BoardWorldViewBinder] HUD bound: local={0}, enemy={1}",
                      local ? NameOf(*local) : "null", enemy ? NameOf(*enemy) : "null");
        });
        // The boards may have been bound before the HUD subscribed, and OnBound would then have
        // been missed. The views are therefore taken over here as well; taking the same view twice
        // does no more than set it again.
        if (binder->IsBound()) {
            BindBoardView(binder->localView.Get());
            BindEnemyBoardView(binder->enemyView.Get());
        }
    }
    // The portraits are set up only when the battle is ready, and everything is then drawn once
    // more, because the refresh in OnEnable may have run without a battle manager and stopped
    // after the energy.
    opening->OnBattleReady.Subscribe(events, [this] {
        status->SetupPlayerPortraits();
        RefreshAll();
    });
    opening->OnPlayStarted.Subscribe(events, [this] { StartPlayingPhase(); });
    opening->OnRefreshWanted.Subscribe(events, [this] { RefreshAll(); });
    // An attacker chosen since keeps its mark. The own attack is told while its attacker is still chosen.
    combatController->OnAttackExecuted.Subscribe(events, [this](int attacker, int target) {
        // If the attack of cell 3 plays out while cell 5 is already chosen as the next attacker,
        // the call is skipped and 5 keeps its mark. With nothing selected, or with 3 still
        // selected, it goes through.
        const auto& selection = LocalBattle::Input().Selection();
        if (selection.Type() == SelectionType::None || selection.AttackerIndex() == attacker)
            unitSelectionManager->OnAttackExecuted(attacker, target);
    });
}

// Leaves the visualizer's and the locale's subscriptions alone, as Bind needs them to outlast a
// change of battle. OnDisable releases those itself.
void BattleHUDController::UnsubscribeFromEvents() {
    events.Release();
    UnsubscribeFromBoardInput();
    UnbindCombatModeEvents();
}

void BattleHUDController::UnsubscribeFromVisualizerEvents() {
    // The flag must fall with the release; left standing, it would make
    // SubscribeToVisualizerEvents return early and the units' marks would no longer follow the
    // playback.
    visualizerEvents.Release();
    isSubscribedToVisualizer = false;
}

void BattleHUDController::SubscribeToInputState() {
    if (!stateManager) return;
    const Owner& owner = events;
    auto& input = *stateManager;
    input.OnHandChanged.Subscribe(owner, [this] { OnStateManager_HandChanged(); });
    input.OnEnergyChanged.Subscribe(owner, [this](int, int) { OnStateManager_EnergyChanged(); });
    input.OnSelectionChanged.Subscribe(owner, [this] { OnStateManager_SelectionChanged(); });
    input.OnMyTurnChanged.Subscribe(owner, [this](bool isMyTurn) { OnStateManager_TurnChanged(isMyTurn); });
    input.OnModeChanged.Subscribe(
        owner, [this](BattleStateManager::InputMode mode) { OnStateManager_ModeChanged(mode); });
    input.OnCardPlayedFx.Subscribe(
        owner, [this](int handIndex, CardId card) { OnStateManager_CardPlayedFx(handIndex, card); });
}

void BattleHUDController::OnStateManager_HandChanged() {
    hands->RefreshHandUI();
}

// The played card's flight belongs to the hand and the action playback; the HUD adds nothing to it.
void BattleHUDController::OnStateManager_CardPlayedFx(int, CardId) {}

void BattleHUDController::OnStateManager_EnergyChanged() {
    RefreshAll();
}

void BattleHUDController::OnStateManager_SelectionChanged() {
    // The target preview goes only when no card is selected any longer, that is, when the index is
    // negative. The repaint below runs in either case and clears the pattern preview by itself.
    if (!stateManager || stateManager->SelectedCardIndex() < 0) cardInput->ClearSpellTargetPreview();
    RefreshSelectionHighlights();
}

// Outside the player's own moves nothing stays selected or lit.
void BattleHUDController::OnStateManager_ModeChanged(BattleStateManager::InputMode mode) {
    // These two are redrawn for every mode, before the selection is dealt with, since both depend
    // on whether the player may act.
    status->RefreshTurnUI();
    hands->RefreshHandUI();
    // Back to the player, only a target still to be chosen has anything to light.
    if (mode != BattleStateManager::InputMode::Ready)
        ClearAllSelections();
    else if (LocalBattle::Input().HasTargetableMask())
        RefreshSelectionHighlights();
    Log::Info("[HUD] Mode changed to {0}", mode);
}

void BattleHUDController::SubscribeToBattle() {
    const Owner& owner = events;
    // The two objects are independent: whichever is missing is passed over without an error, and
    // its events are taken up by a later Bind or enable that finds it.
    if (local) {
        local->OnSideConfirmed.Subscribe(owner, [this](int side) { OnLocal_SideConfirmed(side); });
        local->OnBaseHPChanged.Subscribe(owner, [this](int, int) { OnLocal_BaseHPChanged(); });
        local->OnMatchEnded.Subscribe(owner, [this](bool didIWin) { OnLocal_MatchEnded(didIWin); });
    }
    if (gm) {
        gm->DrawHandFx.Subscribe(owner, [this](int side, int drawCount, int prevHandCount, int) {
            OnGM_DrawHandFx(side, drawCount, prevHandCount);
        });
        gm->CardPlayedFx.Subscribe(owner,
                                   [this](int side, int, CardId card) { OnGM_CardPlayedFx(side, card); });
        gm->OverflowFx.Subscribe(owner, [this](int side, CardId card) { OnOverflowFx(side, card); });
        gm->SearchFailedFx.Subscribe(
            owner, [this](int side, const std::string& message) { OnGM_SearchFailedFx(side, message); });
    }
}

// Until the HUD is disabled: the units' marks are drawn on the local board, which comes with the binding.
void BattleHUDController::SubscribeToVisualizerEvents() {
    // Called from each binding of the local board, which can happen more than once, hence the
    // flag. When no visualizer is found the flag stays down, so the next binding tries again.
    auto* visualizer = ActionVisualizer::Find();
    if (isSubscribedToVisualizer || !visualizer) return;
    isSubscribedToVisualizer = true;
    visualizer->OnUnitSpawned.Subscribe(visualizerEvents, [this](int side, int cell, int unitType) {
        OnVisualizerUnitSpawned(side, cell, unitType);
    });
    visualizer->OnAttackCompleted.Subscribe(
        visualizerEvents, [this](int side, int cell) { OnVisualizerAttackCompleted(side, cell); });
    Log::Info("[HUD/Combat] Subscribed to ActionVisualizer events");
}

void BattleHUDController::OnLocal_BaseHPChanged() {
    status->RefreshBaseHpUI();
    // The mark on the enemy base is worked out again too, in case the change affects whether the
    // base can be a target.
    RefreshEnemyBaseHighlight();
}

void BattleHUDController::OnGM_DrawHandFx(int side, int drawCount, int prevHandCount) {
    hands->ShowDraw(side, drawCount, prevHandCount);
}

void BattleHUDController::OnGM_CardPlayedFx(int side, CardId card) {
    // Until the side is confirmed, IsMine has no reliable side to compare with, and the card could
    // be shown as the wrong player's.
    if (LocalBattle::Input().IsSideConfirmed()) hands->ShowPlayedCard(card, IsMine(side));
}

void BattleHUDController::OnGM_SearchFailedFx(int side, const std::string& message) {
    if (IsMine(side)) notices->ShowToast(message);
}

// A unit that charges may attack as soon as it stands; any other waits for the next turn.
void BattleHUDController::OnVisualizerUnitSpawned(int side, int cell, int unitType) {
    // This `gm` is the manager LocalBattle gives out and hides the member of the same name. Every
    // condition must hold, so a unit without charge, an enemy unit, or one that appears outside
    // the player's turn gets no mark here.
    const auto* gm = LocalBattle::Manager();
    if (!gm || !localBoardWorldView || !IsMine(side) || !LocalBattle::Input().IsMyTurn() ||
        !UnitContent::HasCharge(unitType))
        return;
    // The literal true stands for the player's turn, which the condition above has already
    // established.
    localBoardWorldView->RefreshUnitActionable(gm, cell, true, side);
    Log::Info("[HUD/Combat] Charge unit spawned - Actionable: side={0} cell={1}", side, cell);
}

void BattleHUDController::OnVisualizerAttackCompleted(int attackerSide, int attackerIndex) {
    // Enemy attacks are passed over because marks for being able to act are kept on the local
    // board alone.
    if (!LocalBattle::Manager() || !localBoardWorldView || !IsMine(attackerSide)) return;
    OnAttackExecuted(attackerIndex);
    Log::Info("[HUD/Combat] Attack completed - RefreshActionable: cell={0}", attackerIndex);
}

void BattleHUDController::OnAttackExecuted(int attackerIndex) {
    // The turn is read now, not when the attack was ordered. If the turn has passed while the
    // attack was playing, the board is told so and does not offer the unit as ready.
    const auto& input = LocalBattle::Input();
    if (localBoardWorldView)
        localBoardWorldView->RefreshUnitActionable(LocalBattle::Manager(), attackerIndex, input.IsMyTurn(),
                                                   input.MySide());
}

void BattleHUDController::BindBoardView(BoardWorldView* view) {
    if (!view) return;
    // The view is stored before the visualizer is subscribed to, because both visualizer handlers
    // return at once without a local board. A null view leaves the earlier one in place.
    localBoardWorldView = view;
    combatController->SetLocalBoardView(view);
    Log::Info("[HUD/Combat] BindBoardView: {0}", NameOf(*view));
    SubscribeToVisualizerEvents();
}

void BattleHUDController::BindEnemyBoardView(BoardWorldView* view) {
    if (!view) return;
    enemyBoardWorldView = view;
    combatController->SetEnemyBoardView(view);
    Log::Info("[HUD/Combat] BindEnemyBoardView: {0}", NameOf(*view));
}

void BattleHUDController::SubscribeToBoardInput() {
    // The flag falls only in UnsubscribeFromBoardInput. If the selection manager is missing it is
    // never raised, so a later call, after ResolveRefs has had another chance, can still
    // subscribe.
    if (isSubscribedToBoardInput) return;
    if (!boardSelectionManager) {
        Log::Error("[HUD] BoardSelectionManager not found!");
        return;
    }
    const Owner& owner = boardInputEvents;
    auto& boards = *boardSelectionManager;
    boards.OnLocalCellClicked.Subscribe(
        owner, [this](int cell, BoardWorldCellView* view) { OnBSM_LocalCellClicked(cell, view); });
    boards.OnEnemyCellClicked.Subscribe(
        owner, [this](int cell, BoardWorldCellView* view) { OnBSM_EnemyCellClicked(cell, view); });
    boards.OnEmptyClicked.Subscribe(owner, [this] { OnBSM_EmptyClicked(); });
    boards.OnEmptyCellClicked.Subscribe(
        owner, [this](int cell, BoardSide side) { OnBSM_EmptyCellClicked(cell, side); });
    isSubscribedToBoardInput = true;
    Log::Info("[HUD] Subscribed to BoardSelectionManager");
}

void BattleHUDController::UnsubscribeFromBoardInput() {
    boardInputEvents.Release();
    isSubscribedToBoardInput = false;
}

void BattleHUDController::OnBSM_LocalCellClicked(int dataIndex, BoardWorldCellView*) {
    OnMyBoardClicked(dataIndex);
}

void BattleHUDController::OnBSM_EnemyCellClicked(int dataIndex, BoardWorldCellView*) {
    OnEnemyBoardClicked(dataIndex);
}

void BattleHUDController::OnBSM_EmptyClicked() {
    CancelAction();
}

void BattleHUDController::OnBSM_EmptyCellClicked(int, BoardSide) {}

// For the whole life of the screen. The two buttons of attack mode are wired with it.
void BattleHUDController::SubscribeToButtons() {
    hands->OnSlotClicked.Subscribe(*this, [this](int slot) { cardInput->OnHandSlotClicked(slot); });
    endTurnButton.OnClick(*this, [this] { OnEndTurnClicked(); });
}

// Several of the things that lock input are replicated flags, which raise no event.
void BattleHUDController::LateUpdate() {
    const bool canProcessInput = LocalBattle::CanProcessInput();
    // The exchange stores this frame's value and returns the last one, so the rest runs only on a
    // change. From locked to open the whole HUD and the units' marks are redrawn; from open to
    // locked only the HUD is. The stored value starts as false, so the first frame that accepts
    // input counts as a change.
    if (std::exchange(couldProcessInput, canProcessInput) == canProcessInput) return;
    RefreshAll();
    if (canProcessInput) RefreshActionableUnitsOnTurnChange(LocalBattle::Input().IsMyTurn());
}

// Before the battle is spawned only the hand and the energy have anything to show.
void BattleHUDController::RefreshAll() {
    hands->RefreshHandUI();
    status->RefreshEnergyUI();
    if (!LocalBattle::Manager()) return;
    status->RefreshTurnUI();
    status->RefreshBaseHpUI();
    hands->RefreshEnemyHandUI();
}

void BattleHUDController::OnLocal_SideConfirmed(int side) {
    // The side is stored first, so that the refresh already draws from the player's own point of
    // view.
    LocalBattle::Input().ConfirmSide(side);
    RefreshAll();
}

void BattleHUDController::StartPlayingPhase() {
    // The flag must be up before the turn handler is called, or the handler would stop at its own
    // check. Turn changes during the coin flip and mulligan were skipped there, and this call
    // makes up for them with the turn as it stands now.
    hasPlayStarted = true;
    RefreshAll();
    OnStateManager_TurnChanged(LocalBattle::Input().IsMyTurn());
}

void BattleHUDController::OnStateManager_TurnChanged(bool isMyTurn) {
    // The opening and its mulligan are read for the log line alone. There localSeq is true as long
    // as play has not started.
    const auto* mulligan = opening ? opening->mulligan.Get() : nullptr;
    Log::Info("[HUD] OnStateManager_TurnChanged: isMyTurn={0}, localSeq={1}, inMulligan={2}", isMyTurn,
              !hasPlayStarted, mulligan && mulligan->isVisible());
    // A card whose position is chosen but whose play is not finished is cancelled in both
    // directions of the change. This stands before the check for play, so it also happens when the
    // notification is skipped.
    if (auto& input = LocalBattle::Input(); input.Selection().HasSummonPosition()) {
        Log::Info("[HUD] Play targeting cancelled (turn changed)");
        input.CancelCurrentAction();
    }
    // Nothing in this class lowers hasPlayStarted again, so IsPlaying has to hold back turn
    // changes that come when the battle is not in play.
    if (!hasPlayStarted || !LocalBattle::IsPlaying())
        return Log::Info("[HUD] Skipping turn notification during coin flip / mulligan");
    discardPileView->Hide();
    status->BeginTurn(isMyTurn);
    OnMyTurnChangedCombat(isMyTurn);
    notices->ShowTurnNotification(isMyTurn);
}

void BattleHUDController::OnMyTurnChangedCombat(bool isMyTurn) {
    // Only the end of the player's turn clears the selection; a unit card opened during the
    // enemy's turn may stay when the player's own begins.
    if (!isMyTurn) ClearAllSelections();
    // This follows the clearing because the clearing repaints the highlights and thereby updates
    // the hand's slide. In the other order the reset would not have the last word.
    hands->ResetHandSlideImmediate();
    RefreshActionableUnitsOnTurnChange(isMyTurn);
}

void BattleHUDController::OnOverflowFx(int side, CardId card) {
    const auto* def = CardContent::TryGet(card);
    // A card without a definition brings neither the toast nor the burnt card, and the opponent's
    // overflow is not shown.
    if (!IsMine(side) || !def) return;
    notices->ShowToast(Loc::Get("battle.toast.hand_full"));
    hands->ShowBurntCard(*def);
    Log::Info("[HUD] Overflow: {0}", def->name);
}

// It may end as it spawns, before the loading screen has set anything up.
void BattleHUDController::OnLocal_MatchEnded(bool didIWin) {
    status->SetupPlayerPortraits();
    // The opening is stopped before anything is redrawn, so that its remaining steps do not run on
    // into the end of the match.
    opening->Abort();
    discardPileView->Hide();
    ClearAllSelections();
    RefreshAll();
    RefreshActionableUnitsOnTurnChange(LocalBattle::Input().IsMyTurn());
    // The closing comes last, when the selection, the discard pile and the unit card have been put
    // away.
    closing->Conclude(didIWin);
}

void BattleHUDController::RefreshActionableUnitsOnTurnChange(bool isMyTurn) const {
    const int localSide = LocalBattle::Input().MySide();
    if (localBoardWorldView)
        localBoardWorldView->RefreshActionableUnits(LocalBattle::Manager(), isMyTurn, localSide);
    // The enemy board's marks are cleared whoever's turn it is, as only the player's own units are
    // marked as ready.
    if (enemyBoardWorldView) enemyBoardWorldView->ClearActionableUnits();
    Log::Info("[HUD/Combat] RefreshActionableUnits: isMyTurn={0}, localSide={1}", isMyTurn, localSide);
}

// A tap has one owner, chosen by what was selected before it. The unit's card is shown besides, unless the
// tap finished or cancelled a move, which puts the card away.
void BattleHUDController::OnMyBoardClicked(int cellIndex) {
    HandleBoardClick(BoardSide::Local, cellIndex);
}

void BattleHUDController::OnEnemyBoardClicked(int cellIndex) {
    HandleBoardClick(BoardSide::Enemy, cellIndex);
}

void BattleHUDController::HandleBoardClick(BoardSide side, int cell) {
    const auto& selection = LocalBattle::Input().Selection();
    // The type is copied before the handlers run, because they can change the selection; the
    // selection itself is read again after them. The two together tell what the tap has done.
    const SelectionType before = selection.Type();
    if (!LocalBattle::Board(side)) return;
    // While input is locked the tap reaches no handler, but the code below still runs, so a unit
    // can be looked at during the enemy's turn.
    if (LocalBattle::CanProcessInput()) {
        switch (before) {
        case SelectionType::None: combatController->HandleNoneStateClick(side, cell); break;
        case SelectionType::AttackReady: combatController->HandleAttackReadyClick(side, cell); break;
        default: cardInput->HandleCellClick(side, cell);
        }
    }
    if (const auto* gm = LocalBattle::Manager();
        gm && IsOccupied(gm->Rules().GetCell(LocalBattle::SideOf(side), cell)))
        Log::Info("[Input] ShowUnitInfo: ({0},{1})", LocalBattle::SideOf(side), cell);
    // A tap that turns None into AttackReady shows the unit's info, as does any tap that leaves
    // something selected. None before and after means the player is only looking. AttackReady
    // before and None after means that the move was made or dropped.
    if (selection.Type() != SelectionType::None)
        unitSelectionManager->ShowUnitInfo(side, cell);
    else if (before == SelectionType::None)
        unitSelectionManager->Inspect(side, cell);
    else
        unitSelectionManager->OnMoveEnded(side, cell);
}

void BattleHUDController::EnterAttackMode() {
    const auto& input = LocalBattle::Input();
    if (!input.IsMyTurn()) return Log::Info("[HUD/Combat] EnterAttackMode blocked - not my turn");
    if (!LocalBattle::CanProcessInput())
        return Log::Info("[HUD/Combat] EnterAttackMode blocked - not Ready ({0})", input.CurrentMode());
    // Returning here keeps the attacker already chosen, which the clearing below would drop.
    if (combatController->IsInAttackMode()) return Log::Info("[HUD/Combat] Already in AttackReady");
    // The old selection is cleared before combat mode is entered; done afterwards, it would cancel
    // the mode just begun. The clearing also sets the hand's slide for a HUD outside attack mode,
    // so the slide is set again at the end.
    ClearAllSelections();
    combatController->EnterCombatMode();
    combatController->SetAttacking(true);
    hands->UpdateHandSlideForCombatMode(true);
    Log::Info("[HUD/Combat] EnterAttackMode completed");
}

void BattleHUDController::ToggleAttackMode() {
    if (combatController->IsInAttackMode())
        ClearAllSelections();
    else
        EnterAttackMode();
}

void BattleHUDController::OnAttackModeButtonClicked() {
    // The checks stand here as well as in EnterAttackMode because ToggleAttackMode makes none of
    // its own before it leaves attack mode.
    if (LocalBattle::Input().IsMyTurn() && LocalBattle::CanProcessInput()) ToggleAttackMode();
}

void BattleHUDController::OnEnemyBaseButtonClicked() {
    Log::Info("[HUD/Combat] Enemy base button clicked");
    // A card or effect that can hit the base takes the tap first; otherwise the combat controller
    // decides whether it is an attack.
    if (cardInput->CanTargetEnemyBase())
        OnEnemyPortraitClicked();
    else
        combatController->OnEnemyBaseClicked();
}

// The base as the target of an attack, or of an effect that may hit it.
void BattleHUDController::OnEnemyPortraitClicked() {
    if (!LocalBattle::CanProcessInput()) return;
    const auto& input = LocalBattle::Input();
    // Without a chosen attacker the tap belongs to the card being played. With one, the manager
    // must allow this very attacker to reach the base before the request is sent.
    if (input.Selection().Type() != SelectionType::AttackReady) return cardInput->HandleEnemyBaseClick();
    if (LocalBattle::Manager()->CanAttackEnemyBase(input.MySide(), input.Selection().AttackerIndex()))
        ExecuteBaseAttack();
}

void BattleHUDController::ExecuteBaseAttack() {
    auto& input = LocalBattle::Input();
    // The index is copied before the selection is cancelled, and it is negative when no attacker
    // is chosen. Callers from outside may arrive in that state, so the method checks for it
    // itself.
    const int attacker = input.Selection().AttackerIndex();
    if (attacker < 0) return Log::Warning("[Input] ExecuteBaseAttack: no attacker");
    Log::Info("[Input] ExecuteBaseAttack: attacker={0}", attacker);
    // A target of -1 means the base instead of a cell.
    if (auto* gm = LocalBattle::Manager()) gm->RequestAttack(attacker, -1);
    input.CancelCurrentAction();
}

bool BattleHUDController::CanUnitAttack(int side, int cell) const {
    const auto* gm = LocalBattle::Manager();
    return gm && gm->CanUnitAttack(side, cell);
}

bool BattleHUDController::IsDamageEffectType(EffectType type) {
    // A throwaway card with this single effect is built so that CardDef's own rule gives the
    // answer. The targeting mode has to be Select, as the rule asked is the one for select
    // effects.
    const CardDef oneEffect{.effects = {{.type = type, .targetingMode = TargetingMode::Select}}};
    return oneEffect.IsSelectEffectDamageType();
}

void BattleHUDController::OnBoardCellSelected(int) {
    Log::Warning(
        "[HUD] OnBoardCellSelected called (legacy) - FSM should handle this via OnBSM_LocalCellClicked");
}

void BattleHUDController::OnCombatCancelButtonClicked() {
    Log::Info("[HUD/Combat] Cancel button clicked");
    ClearAllSelections();
}

void BattleHUDController::OnEndTurnClicked() {
    // The lock also covers the enemy's turn and running playback only as far as CanProcessInput
    // reports them; a tap that is refused makes no sound and does not reach the tutorial.
    if (!LocalBattle::CanProcessInput()) return;
    AudioManager::Play(SFXType::TurnEnd);
    if (auto* tutorial = TutorialManager::Find()) tutorial->NotifyEndTurn();
    // The selection is dropped before the request goes out, so that no half-made move is carried
    // into the enemy's turn.
    ClearAllSelections();
    LocalBattle::Manager()->RequestEndTurn();
}

void BattleHUDController::ClearTargetHighlights() {
    // This wipes only what is drawn. The selection in LocalBattle::Input() is untouched, which is
    // what lets RefreshSelectionHighlights call this first and then paint from the selection
    // again.
    auto& boards = BoardSelectionManager::Instance();
    boards.ClearAllHighlights();
    boards.ClearAllSelections();
    if (auto* enemy = boards.GetBoard(BoardSide::Enemy)) enemy->ClearBaseAttackMask();
    status->SetEnemyPortraitTargetable(false);
    cardInput->ClearSpellPatternPreview();
}

void BattleHUDController::ShowAttackTargetMask() {
    auto* enemy = LocalBattle::Board(BoardSide::Enemy);
    const auto* gm = LocalBattle::Manager();
    if (!enemy || !gm) return;
    // With enemy units in cells 1 and 4, exactly those two are set. Occupancy is all that is
    // asked; whether an attacker may reach a cell plays no part.
    CellSet occupied;
    for (int cell = 0; cell < CellCount; ++cell)
        occupied[cell] = gm->IsOccupied(LocalBattle::SideOf(BoardSide::Enemy), cell);
    enemy->SetAttackTargetMask(occupied);
}

void BattleHUDController::HighlightAttackTarget(int cellIndex) {
    if (auto* enemy = LocalBattle::Board(BoardSide::Enemy)) enemy->SelectCell(cellIndex);
}

// Everything lit is painted anew from the selection: what a card may reach, then what an attacker may.
void BattleHUDController::RefreshSelectionHighlights() {
    ClearTargetHighlights();
    cardInput->ShowHighlights();
    combatController->ShowHighlights();
    // ClearTargetHighlights has switched the mark on the enemy portrait off, so it has to be
    // worked out again after it.
    RefreshEnemyBaseHighlight();
    hands->RefreshHandUI();
    hands->UpdateHandSlideForCombatMode(combatController->IsInAttackMode());
}

void BattleHUDController::RefreshEnemyBaseHighlight() {
    // Either reason is enough. The result is written when it is false too, so a call also removes
    // a mark that no longer holds.
    status->SetEnemyPortraitTargetable(cardInput->CanTargetEnemyBase() ||
                                       combatController->CanClickEnemyBase());
}

// A tap beside the boards drops the selection; whether the card goes too is the unit selection's to say.
void BattleHUDController::CancelAction() {
    // Cancelling comes first, because the repaint reads the selection and would otherwise light
    // the old targets again.
    LocalBattle::Input().CancelCurrentAction();
    RefreshSelectionHighlights();
    Log::Info("[Input] Action cancelled");
    unitSelectionManager->OnEmptyClicked();
}

// A unit may be marked for its card alone, and then cancelling changes nothing in the selection. A change of
// selection alone leaves the card to the unit selection; clearing everything puts it away.
void BattleHUDController::ClearAllSelections() {
    LocalBattle::Input().CancelCurrentAction();
    cardInput->ClearSpellTargetPreview();
    unitSelectionManager->HideCardView();
    // Called directly and not left to OnSelectionChanged: with nothing selected, the cancel has no
    // change to report, and highlights could remain.
    RefreshSelectionHighlights();
    Log::Info("[HUD/Combat] ClearAllSelections completed");
}

} // namespace tessivar
