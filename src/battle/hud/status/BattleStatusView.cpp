/*
 * Copies the battle's state into the HUD: whose turn it is, the countdown, energy, base health and
 * the players' portraits. Callers push changes through the refresh methods, while the timer is
 * polled on each update and stays hidden until BeginTurn() has run. Portraits have to be set up
 * before base health is shown, because each later value is compared with the one the portrait
 * holds. The board's tint lives in boardGlowColor, which a tween changes and copies to the
 * overlay.
 */
#include "battle/hud/status/BattleStatusView.h"

#include "battle/hud/LocalBattle.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/status/PlayerPortraitView.h"
#include "battle/views/status/TurnTimerView.h"
#include "content/audio/AudioManager.h"
#include "content/profile/ProfileIconDatabaseSO.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

// A base can be healed beyond what it started with.
void ShowBase(PlayerPortraitView& portrait, int hp) {
    // The heal is measured against the old value, so SetHp() comes last, and the maximum is raised
    // before it. With 18 of 20 shown, a new value of 23 raises the maximum to 23 and plays a heal
    // of 5. A drop from 20 to 17 gives -3 and only sets the number.
    if (hp == portrait.CurrentHp()) return;
    if (hp > portrait.maxHp) portrait.SetMaxHp(hp);
    if (const int healed = hp - portrait.CurrentHp(); healed > 0) {
        portrait.PlayHealEffect(healed);
        AudioManager::Play(SFXType::PlayerHeal);
    }
    portrait.SetHp(hp);
}

} // namespace

void BattleStatusView::Awake() {
    // Starting from the inactive colour gives the first fade a defined colour to leave from.
    boardGlowColor = FromQt(boardInactiveColor);
    SetBoardGlowColor(boardGlowColor);
}

void BattleStatusView::SetupPlayerPortraits() {
    // The flag is set only once a manager exists, so a call that comes too early does not use up
    // the one setup.
    if (!LocalBattle::Manager() || std::exchange(arePortraitsSetUp, true)) return;
    const auto& gm = *LocalBattle::Manager();
    myPortraitView->SetStartingHp(gm.StartingBaseHp(gm.GetLocalSide()));
    enemyPortraitView->SetStartingHp(gm.StartingBaseHp(OtherSide(gm.GetLocalSide())));

    // Without the icons the corners stay as the scene drew them, names too.
    const auto* icons = ProfileIconDatabaseSO::Instance();
    // The flag and the starting health are set by now, so base health still refreshes without
    // icons, but the pictures are not tried again.
    if (!icons) return Log::Warning("[HUD] ProfileIconDatabase not found");
    myPortraitView->SetPortrait(icons->GetSprite(MatchContext::MyProfileIconId()));
    const auto enemy = MatchContext::IsCampaignStage()
                           ? "Campaign/Opponents/" + MatchContext::CampaignStageId()
                           : icons->GetSprite(MatchContext::OpponentProfileIconId());
    // A campaign path always has text in it, so the default portrait applies only to other
    // single-player matches whose icon came back empty.
    enemyPortraitView->SetPortrait(enemy.empty() && MatchContext::IsSinglePlayer() ? FromQt(aiDefaultPortrait)
                                                                                   : enemy);
    myNameText.SetText(MatchContext::MyDisplayName());
    enemyNameText.SetText(MatchContext::OpponentDisplayName());
}

// The timer and portraits follow the argument, but RefreshTurnUI() asks the battle's input state,
// which therefore has to be up to date before this call.
void BattleStatusView::BeginTurn(bool isMyTurn) {
    hasTurnBegun = true;
    InitializeTurnTimer(isMyTurn);
    myPortraitView->SetMyTurn(isMyTurn);
    enemyPortraitView->SetMyTurn(!isMyTurn);
    RefreshTurnUI();
}

void BattleStatusView::InitializeTurnTimer(bool isMyTurn) {
    turnTimerView->Initialize(LocalBattle::Manager()->TurnDurationSeconds(), isMyTurn);
}

void BattleStatusView::UpdateTurnTimer() {
    // The manager is asked for the time only while a begun turn is in play. Otherwise, or when it
    // reports no time, the timer is hidden.
    const bool isTimed = hasTurnBegun && LocalBattle::IsPlaying();
    const BattleNetGameManager* manager = LocalBattle::Manager();
    if (const auto remaining = isTimed ? manager->TurnRemainingSeconds(manager->Runner()) : std::nullopt)
        turnTimerView->UpdateTime(*remaining);
    else
        turnTimerView->Hide();
}

void BattleStatusView::RefreshTurnUI() {
    const bool isMyTurn = LocalBattle::Input().IsMyTurn();
    // Outside play the turn reads Waiting, whatever IsMyTurn() says, while the tint and the label
    // still follow IsMyTurn(). The button has its own condition, so it can read "End Turn" and yet
    // be disabled.
    SetTurn(!LocalBattle::IsPlaying() ? Waiting : isMyTurn ? Mine : Theirs);
    UpdateBoardTurnIndicator(isMyTurn);
    SetEndTurnText(isMyTurn ? endTurnActiveText : endTurnInactiveText);
    const bool canEndTurn = LocalBattle::CanProcessInput();
    endTurnButton.SetInteractable(canEndTurn);
    UpdateEndTurnButtonGlow(canEndTurn);
}

void BattleStatusView::UpdateEndTurnButtonGlow(bool active) {
    SetEndTurnGlowing(active);
}

void BattleStatusView::UpdateBoardTurnIndicator(bool isMyTurn) {
    if (!myBoardGlowOverlay) return;
    // The old fade is stopped first, or two tweens would write the same colour. The new one starts
    // from the colour reached so far, so a turn change in mid-fade causes no jump.
    boardGlowTween.Kill();
    boardGlowTween = Tween(Field(*this, boardGlowColor, [this] { SetBoardGlowColor(boardGlowColor); }),
                           FromQt(isMyTurn ? boardActiveColor : boardInactiveColor), boardGlowFadeDuration)
                         .SetEase(Ease::OutQuad);
}

void BattleStatusView::StopBoardGlowEffect() {
    boardGlowTween.Kill();
    boardGlowTween = {};
}

void BattleStatusView::SetBoardGlowColor(Color color) {
    // The default active colour, with its alpha of 0.15, becomes an opaque green on an overlay of
    // opacity 0.15.
    myBoardGlowOverlay.SetColor({color.r, color.g, color.b, 1});
    myBoardGlowOverlay.SetAlpha(color.a);
}

void BattleStatusView::RefreshEnergyUI() {
    RefreshManaSlots(LocalBattle::Input().Energy(), LocalBattle::Input().EnergyCap());
}

void BattleStatusView::RefreshManaSlots(int current, int cap) {
    SetEnergy(current);
    SetEnergyCap(cap);
}

void BattleStatusView::RefreshBaseHpUI() {
    if (!arePortraitsSetUp || LocalBattle::Phase() == GamePhase::Loading) return;
    const auto& baseHp = LocalBattle::Manager()->State().baseHp;
    // The state is indexed by the match's sides, not by local and enemy, so both have to be
    // translated first.
    const int mine = baseHp[LocalBattle::SideOf(BoardSide::Local)];
    const int theirs = baseHp[LocalBattle::SideOf(BoardSide::Enemy)];
    // The lambda holds copies of both numbers and does not depend on this method's locals. Only
    // the text stops at 0: a base at -3 reads 0 here, while the portrait is given -3.
    baseHpText.SetLocalized(
        *this, [=] { return Loc::Format("battle.base_hp", std::max(mine, 0), std::max(theirs, 0)); });
    RefreshBaseHpUI_Split(mine, theirs);
}

void BattleStatusView::RefreshBaseHpUI_Split(int myHp, int enemyHp) {
    ShowBase(*myPortraitView, myHp);
    ShowBase(*enemyPortraitView, enemyHp);
}

void BattleStatusView::SetEnemyPortraitTargetable(bool targetable) {
    enemyPortraitView->SetTargetable(targetable);
}

} // namespace tessivar
