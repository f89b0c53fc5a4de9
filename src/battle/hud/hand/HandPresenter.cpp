/*
 * Keeps the two hands in step with the battle and decides when their slots may be touched. The own
 * hand is filled from the input state by `RefreshHandUI`, while the enemy hand needs no more than
 * a card count, polled in `Update`. `handRevealed`, `discardingSlotIndex` and the Drawing state
 * hold refreshes back, so that they do not disturb cards in flight. A draw that comes too early
 * waits in a routine and then takes the same two steps as a prompt one: refresh, then fly in.
 * Attack mode slides both hands away from saved positions and back.
 */
#include "battle/hud/hand/HandPresenter.h"

#include "battle/hud/LocalBattle.h"
#include "battle/hud/hand/BattleHandView.h"
#include "battle/views/cards/BattleCardView.h"
#include "battle/views/cards/UnitInfoCardView.h"
#include "battle/views/input/BattleStateManager.h"
#include "content/cards/CardContent.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace tessivar {
namespace {

using AnimationState = BattleStateManager::AnimationState;

constexpr double DiscardWaitSeconds = 2;
constexpr double HandWaitSeconds = 1.5;
constexpr float EnemyLayoutSeconds = 0.15f;
constexpr int MinHandSlots = 3;
constexpr int MaxHandSlots = 10;

bool IsDrawing() {
    return LocalBattle::Input().CurrentAnimationState() == AnimationState::Drawing;
}

} // namespace

void HandPresenter::Awake() {
    // Has to come first, as the loop below binds just the slots that this collects.
    ResolveSlots();
    for (int slot = 0; auto* view : slots)
        view->Bind(
            slot++, [this](int index) { OnSlotClicked(index); },
            [this](int index) { OnHandSlotLongPress(index); }, [this] { OnHandSlotLongPressRelease(); });
    // This event does not follow a discard, so `FlyToDiscard` refreshes the hand from its own
    // callback instead.
    handView->OnAnimComplete.Subscribe(*this, &HandPresenter::OnHandView_AnimComplete);

    enemyHandView->FanLayout().SetMirrorX(true);
}

// The slots stay hidden until the hand is revealed.
void HandPresenter::ResolveSlots() {
    // A setting of 1 becomes 3 and one of 12 becomes 10.
    handSlotCount = std::clamp(handSlotCount, MinHandSlots, MaxHandSlots);
    const auto& views = handView->GetSlotViews();
    // The view may own fewer slots than the setting asks for; the smaller number wins, so the
    // range never runs past the end.
    slots.assign(views.begin(), views.begin() + std::min<std::ptrdiff_t>(handSlotCount, std::ssize(views)));
    for (auto* view : slots)
        view->SetActive(false);
}

void HandPresenter::Update() {
    if (!enemyHandView->IsAnimating()) RefreshEnemyHandUI();
    // A reveal hides the cells behind it, which the player may want to tap now.
    if (LocalBattle::CanProcessInput()) cardDisplayView->GiveWay();
}

void HandPresenter::RevealHand(bool flyIn) {
    // The flag is set before the refresh below, which does nothing while it is false.
    if (std::exchange(handRevealed, true)) return;
    RefreshHandUI();
    if (flyIn) handView->RevealAllCardsWithDrawFx(LocalBattle::Input().HandCount());
}

void HandPresenter::RefreshHandUI() {
    if (!handRevealed) return;
    const bool canInteract = LocalBattle::CanProcessInput();
    // The slot in flight keeps the face it left with, whatever card the input state now holds at
    // that index.
    for (int slot = 0; slot < std::ssize(slots); ++slot)
        if (slot != discardingSlotIndex) RefreshSlot(slot, canInteract);
    // An int argument picks the overload that takes the selected slot, where a bool would mean
    // `animate`. The layout is left alone during a draw or a discard, which move the slots
    // themselves.
    if (!IsDrawing() && !IsDiscarding()) handView->RefreshLayout(LocalBattle::Input().SelectedCardIndex());
}

void HandPresenter::RefreshSlot(int slot, bool canInteract) {
    const auto& input = LocalBattle::Input();
    auto& view = *slots[slot];
    const auto* card = CardContent::TryGet(input.GetCard(slot));
    // An empty slot, or one whose card has no definition, is hidden.
    if (!card) return view.SetActive(false);

    // A new card waits unseen for the draw that flies it in.
    if (!IsDrawing())
        view.Self().SetAlpha(1);
    else if (!view.IsActiveSelf())
        view.Self().SetAlpha(0);
    // Has to follow the alpha step, which tells a new card from one already on screen by whether
    // the slot is still inactive.
    view.SetActive(true);
    view.ClearMulliganState();
    view.SetCard(*card, slot == input.SelectedCardIndex(), canInteract, input.CanAfford(slot));
}

void HandPresenter::RefreshEnemyHandUI() {
    const auto* gm = LocalBattle::Manager();
    // Returning before the count is stored means that a later call still sees it as a change.
    if (!gm || !LocalBattle::Input().IsSideConfirmed()) return;
    const int count = gm->GetHandCount(LocalBattle::SideOf(BoardSide::Enemy));
    // Stores the new count and stops if it is the old one. The field starts at -1, so even a first
    // count of 0 is laid out.
    if (std::exchange(enemyHandCount, count) == count) return;
    SetEnemyHandBack(*enemyHandView, count);
    for (int slot = 0; auto* view : enemyHandView->GetSlotViews())
        view->SetActive(slot++ < count);
    enemyHandView->RefreshLayout(true, EnemyLayoutSeconds);
}

// The opponent's cards are never shown face up.
void HandPresenter::SetEnemyHandBack(BattleHandView& view, int activeCount) {
    const auto& slots = view.GetSlotViews();
    for (int slot = 0; slot < std::min(activeCount, static_cast<int>(slots.size())); ++slot)
        slots[slot]->SetBack(false);
}

void HandPresenter::OnHandSlotLongPress(int slot) {
    if (const auto* card = CardContent::TryGet(LocalBattle::Input().GetCard(slot))) {
        Log::Info("[HUD] Long press → preview: [{0}] {1}", slot, card->Id());
        handCardPreview->ShowInstant(*card);
    }
}

void HandPresenter::OnHandSlotLongPressRelease() {
    handCardPreview->HideImmediate();
}

void HandPresenter::FlyToDiscard(int slot) {
    // Marked before the flight starts, because the callback runs at once when the slot shows no
    // card. Marking it afterwards would leave the slot reserved with nothing to release it.
    discardingSlotIndex = slot;
    handView->PlayDiscardAndHide(slot, [this, slot] {
        if (const int count = LocalBattle::Input().HandCount(); count > 0)
            handView->SnapSlotToFanTarget(slot, count);
        // Released before the refresh, which would otherwise skip this slot and leave the layout
        // as it is.
        discardingSlotIndex = -1;
        RefreshHandUI();
    });
}

void HandPresenter::ShowDraw(int side, int drawCount, int prevHandCount) {
    auto& input = LocalBattle::Input();
    if (!input.IsSideConfirmed()) return;
    // With 4 cards before and 2 drawn, 6 slots are active and the last 2 fly in.
    const int activeCount = prevHandCount + drawCount;
    if (side != input.MySide()) {
        SetEnemyHandBack(*enemyHandView, activeCount);
        enemyHandView->PlayDrawSingle(activeCount, drawCount);
        // Recorded here so that `Update`, on polling the same number after the animation, does not
        // lay the hand out a second time.
        enemyHandCount = activeCount;
        return;
    }
    if (!handRevealed) return;
    // Starts before any waiting, so that refreshes in the meantime keep newly filled slots
    // transparent and do not move the fan.
    if (!IsDrawing()) input.BeginAnimation(AnimationState::Drawing);
    // Checked before the arrival of the cards, since the routine for this case waits for both.
    if (IsDiscarding()) {
        StartRoutine(DeferredDrawFxUntilCompactDoneCo(activeCount, drawCount));
    } else if (!HaveCardsArrived(activeCount)) {
        StartRoutine(DeferredMyDrawFxCo(activeCount, drawCount));
    } else {
        // Fills the new slots, still transparent, so that the draw has cards to fly in.
        RefreshHandUI();
        handView->PlayDrawSingle(activeCount, drawCount);
        Log::Info("[HUD] My hand DrawFx: drawCount={0}, prevCount={1}, total={2}", drawCount, prevHandCount,
                  activeCount);
    }
}

// On a client the news of a draw may come before the cards themselves.
bool HandPresenter::HaveCardsArrived(int expectedCount) {
    return !LocalBattle::IsClient() || LocalBattle::Input().HandCount() >= expectedCount;
}

Routine HandPresenter::DeferredMyDrawFxCo(int expectedCount, int drawCount) {
    const auto& input = LocalBattle::Input();
    const double started = Time::Now();
    Log::Info("[HUD] Deferring DrawFx: waiting for HandCount >= {0} (current={1})", expectedCount,
              input.HandCount());
    // The hand is refreshed after this wait, when the slots can be filled with the cards that
    // came.
    co_await WaitUntil([expectedCount] { return HaveCardsArrived(expectedCount); }, HandWaitSeconds);
    RefreshHandUI();
    handView->PlayDrawSingle(expectedCount, drawCount);
    Log::Info("[HUD] Deferred DrawFx done: waited {0:F2}s, HandCount={1}", Time::Now() - started,
              input.HandCount());
}

// A card on its way to the discard pile holds its slot until it arrives, and the hand closes up after it.
Routine HandPresenter::DeferredDrawFxUntilCompactDoneCo(int expectedCount, int drawCount) {
    const auto& input = LocalBattle::Input();
    const double started = Time::Now();
    Log::Info("[HUD] Deferring DrawFx: waiting for discard compact to finish");
    // The discard comes first: its callback frees the slot and closes the gap, and the draw then
    // works on the closed hand.
    co_await WaitUntil([this] { return !IsDiscarding(); }, DiscardWaitSeconds);
    co_await WaitUntil([expectedCount] { return HaveCardsArrived(expectedCount); }, HandWaitSeconds);
    RefreshHandUI();
    handView->PlayDrawSingle(expectedCount, drawCount);
    Log::Info("[HUD] Deferred DrawFx (after compact): waited {0:F2}s, HandCount={1}", Time::Now() - started,
              input.HandCount());
}

void HandPresenter::ShowPlayedCard(CardId card, bool isMine) {
    SetShowsOwnCard(isMine);
    // A second card played soon after the first replaces its reveal, so the older routine does not
    // go on to end the animation state.
    revealCo.Stop();
    revealCo = StartRoutine(CardPlayedRevealCo(card));
}

// Releases the lock that playing the card took, unless the hand is in motion and will do that itself.
Routine HandPresenter::CardPlayedRevealCo(CardId card) {
    if (const auto* def = CardContent::TryGet(card)) cardDisplayView->ShowAsPlayedCard(*def);
    // Leaves a frame for a hand animation set off together with this reveal to begin, so that the
    // test below can see it.
    co_await NextFrame();
    if (!handView->IsAnimating()) LocalBattle::Input().EndAnimation();
    RefreshHandUI();
}

void HandPresenter::ShowBurntCard(const CardDef& card) {
    SetShowsOwnCard(true);
    cardDisplayView->ShowAsOverflow(card);
}

void HandPresenter::SaveHandOriginalPositions() {
    // A later call could come in mid-slide and would take a displaced position for the original
    // one.
    if (std::exchange(handPositionsSaved, true)) return;
    handOriginalPos = handView->Self().Offset().get();
    enemyHandOriginalPos = enemyHandView->Self().Offset().get();
}

void HandPresenter::UpdateHandSlideForCombatMode(bool inAttackMode) {
    // Acts on a change alone. As the flag starts false, a first call with false does not slide the
    // hands back to positions not yet saved.
    if (std::exchange(wasInAttackMode, inAttackMode) == inAttackMode) return;
    if (inAttackMode)
        SlideHandsForCombat();
    else
        SlideHandsToOriginal();
}

void HandPresenter::SlideHandsForCombat() {
    SaveHandOriginalPositions();
    // From offsets of (0, 0), the default settings send the own hand to (0, -200) and the enemy
    // hand to (0, 100).
    SlideHands(handOriginalPos - Vec2{0, handSlideOffset},
               enemyHandOriginalPos + Vec2{0, enemyHandSlideOffset});
    Log::Info("[HUD/Combat] Hands sliding for combat mode");
}

void HandPresenter::SlideHandsToOriginal() {
    SlideHands(handOriginalPos, enemyHandOriginalPos);
    Log::Info("[HUD/Combat] Hands sliding back to original");
}

void HandPresenter::SlideHands(Vec2 own, Vec2 enemy) {
    // The old tween is ended first, or two of them would drive the same offset when the mode flips
    // in mid-slide.
    handSlideTween.Kill();
    handSlideTween = Tween(handView->Self().Offset(), own, handSlideDuration).SetEase(handSlideEase);
    enemyHandSlideTween.Kill();
    enemyHandSlideTween =
        Tween(enemyHandView->Self().Offset(), enemy, handSlideDuration).SetEase(handSlideEase);
}

void HandPresenter::ResetHandSlideImmediate() {
    // Cleared so that the next attack counts as a change and slides the hands again.
    wasInAttackMode = false;
    handSlideTween.Kill();
    enemyHandSlideTween.Kill();
    if (!handPositionsSaved) return;
    handView->Self().Offset().set(handOriginalPos);
    enemyHandView->Self().Offset().set(enemyHandOriginalPos);
}

} // namespace tessivar
