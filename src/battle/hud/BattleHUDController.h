#pragma once

#include "actionqueue/BattleViews.h"
#include "actionqueue/BoardCell.h"
#include "battle/views/input/BattleStateManager.h"
#include "content/cards/CardId.h"
#include "content/effects/EffectTypes.h"
#include "content/text/GameLanguage.h"
#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"
#include "ui/widgets/Widgets.h"

#include <string>

namespace tessivar {

class BattleNetGameManager;
class BattleStatusView;
class BoardWorldView;
class BoardSelectionManager;
class BoardWorldCellView;
class CardPlayInput;
class CombatInputController;
class DiscardPileView;
class HandPresenter;
class LocalPlayerState;
class MatchClosing;
class MatchOpening;
class NoticeView;
class UnitSelectionManager;

// The root of the battle screen. It hands each event of the battle and each tap to the part that deals
// with it, and has the boards' highlights drawn anew whenever the selection changes.
class BattleHUDController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<MatchOpening>, opening);
    SCENE_REF(Link<MatchClosing>, closing);
    SCENE_REF(Link<HandPresenter>, hands);
    SCENE_REF(Link<BattleStatusView>, status);
    SCENE_REF(Link<NoticeView>, notices);
    SCENE_REF(Link<CardPlayInput>, cardInput);
    SCENE_REF(Link<CombatInputController>, combatController);
    SCENE_REF(Link<UnitSelectionManager>, unitSelectionManager);
    SCENE_REF(Link<DiscardPileView>, discardPileView);
    SCENE_REF(Button, endTurnButton);
    // Hidden when the screen wakes: a tap on an own unit begins an attack.
    SCENE_REF(Button, attackModeButton);
    SCENE_REF(Button, enemyBaseButton);
    SCENE_REF(Button, combatCancelButton);

    // The battle's own objects; any left empty is looked up when the screen wakes, is shown, or is bound.
    BattleNetGameManager* gm = nullptr;
    LocalPlayerState* local = nullptr;
    BattleStateManager* stateManager = nullptr;
    BoardSelectionManager* boardSelectionManager = nullptr;

    // Follows another battle: drops every subscription, takes the two objects and subscribes anew.
    void Bind(BattleNetGameManager* newGm, LocalPlayerState* newLocal);
    void RefreshAll();
    // The end-turn labels in the current language; the button shows them from its next refresh on.
    void OnLocaleChanged(GameLanguage lang);
    void StopEndTurnButtonGlow();
    // Every board highlight, the marked cells and the enemy portrait's target mark.
    void ClearTargetHighlights();

    // Every occupied enemy cell, hidden units' too, as a target of an attack; and one enemy cell selected.
    void ShowAttackTargetMask();
    void HighlightAttackTarget(int cellIndex);

    // Drops what is selected and asks for an attacker. A tap on an own unit begins an attack without this.
    void EnterAttackMode();
    void ToggleAttackMode();
    // For a scene with an attack-mode button: it toggles attack mode on the player's own turn.
    void OnAttackModeButtonClicked();
    void SwitchToCardMode() { ClearAllSelections(); }
    void SwitchToCombatMode() { EnterAttackMode(); }
    // The scene has no attack-mode button, so there is nothing to bring up to date.
    void RefreshAttackModeButton() {}

    // The board binder's, once each board knows its side. A null view is ignored.
    void BindBoardView(BoardWorldView* view);
    void BindEnemyBoardView(BoardWorldView* view);

    // Brings the attacker's mark for being able to act up to date, once its attack has played.
    void OnAttackExecuted(int attackerIndex);

    // Sends the selected attacker against the enemy base and drops the selection, accepted or not.
    void ExecuteBaseAttack();

    static bool IsOccupied(const BoardCell& cell) { return cell.IsOccupied(); }
    bool CanUnitAttack(int side, int cell) const;
    // Whether an effect of this type harms what it hits, which gives its area preview the harmful colour.
    static bool IsDamageEffectType(EffectType type);
    // The enemy base's tint already follows every change of the selection.
    void ShowBaseAttackHighlightIfPossible() {}
    // Taps come from the tap selection, by board; a bare cell index says too little.
    void OnBoardCellSelected(int cell);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void ResolveRefs();
    void InitCombatMode();
    void BindCombatModeEvents();
    void UnbindCombatModeEvents();
    void OnCombatAttackerSelected(int attackerIndex);
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void UnsubscribeFromVisualizerEvents();
    void SubscribeToInputState();
    void OnStateManager_HandChanged();
    void OnStateManager_EnergyChanged();
    void OnStateManager_SelectionChanged();
    void OnStateManager_ModeChanged(BattleStateManager::InputMode mode);
    void OnStateManager_CardPlayedFx(int handIndex, CardId cardId);
    void SubscribeToBattle();
    void SubscribeToBoardInput();
    void UnsubscribeFromBoardInput();
    void OnBSM_LocalCellClicked(int dataIndex, BoardWorldCellView* cellView);
    void OnBSM_EnemyCellClicked(int dataIndex, BoardWorldCellView* cellView);
    void OnBSM_EmptyClicked();
    // A tap on an empty cell is routed as a tap on its board, so it needs nothing of its own.
    void OnBSM_EmptyCellClicked(int dataIndex, BoardSide side);
    void SubscribeToButtons();
    void SubscribeToVisualizerEvents();
    void OnVisualizerUnitSpawned(int side, int cell, int unitType);
    void OnVisualizerAttackCompleted(int attackerSide, int attackerIndex);

    void OnLocal_SideConfirmed(int side);
    void StartPlayingPhase();
    void OnStateManager_TurnChanged(bool isMyTurn);
    void OnLocal_BaseHPChanged();
    void OnLocal_MatchEnded(bool didIWin);
    void OnGM_DrawHandFx(int side, int drawCount, int prevHandCount);
    void OnGM_CardPlayedFx(int side, CardId card);
    void OnGM_SearchFailedFx(int side, const std::string& message);
    void OnOverflowFx(int side, CardId card);
    void OnMyTurnChangedCombat(bool isMyTurn);
    void RefreshActionableUnitsOnTurnChange(bool isMyTurn) const;

    void OnMyBoardClicked(int cellIndex);
    void OnEnemyBoardClicked(int cellIndex);
    void HandleBoardClick(BoardSide side, int cell);
    void OnEnemyBaseButtonClicked();
    void OnCombatCancelButtonClicked();
    void OnEnemyPortraitClicked();
    void OnEndTurnClicked();

    void RefreshSelectionHighlights();
    void RefreshEnemyBaseHighlight();
    void CancelAction();
    void ClearAllSelections();

    Ref<BoardWorldView> localBoardWorldView;
    Ref<BoardWorldView> enemyBoardWorldView;
    Owner events;
    Owner visualizerEvents;
    Owner boardInputEvents;
    Owner combatModeEvents;
    Owner localeEvents;
    bool hasPlayStarted = false;
    bool couldProcessInput = false;
    bool isSubscribedToVisualizer = false;
    bool isSubscribedToBoardInput = false;
    bool isSubscribedToCombatMode = false;
};

} // namespace tessivar
