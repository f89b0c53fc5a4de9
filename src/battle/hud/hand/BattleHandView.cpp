/*
 * Shows a hand as a fan of card slots and animates drawing and discarding. A layout pass takes the
 * shown slots, has `fanLayout` compute their targets and then sets or glides the widgets there.
 * Draws and discards run as one sequence at a time, and starting one first ends the previous
 * through `KillSeqSafe`. While a sequence runs, `isAnimating` keeps hand changes from laying out
 * the cards, and `discardingSlot` keeps layout passes away from the card in flight. The state
 * manager, if there is one, supplies the selection and is told when an animation begins and ends.
 */
#include "battle/hud/hand/BattleHandView.h"

#include "battle/views/cards/BattleCardView.h"
#include "battle/views/input/BattleStateManager.h"
#include "platform/runtime/Log.h"
#include "ui/widgets/SignalRelay.h"

namespace tessivar {
namespace {

using AnimationState = BattleStateManager::AnimationState;
using Target = BattleHandFanLayout::Target;

constexpr float SelectionSeconds = 0.1f;

void Place(const Widget& slot, const Target& target) {
    // A tween still running would move the slot away again.
    slot.KillTweens();
    slot.SetPosition(target.position);
    slot.SetRotation(target.rotation);
    slot.SetScale(target.scale);
}

// The move comes first.
std::array<Tween, 3> Glide(const Widget& slot, const Target& target, float seconds) {
    return {Tween(slot.Position(), target.position, seconds).Unscaled(),
            Tween(slot.Rotation(), target.rotation, seconds).Unscaled(),
            Tween(slot.Scale(), target.scale, seconds).Unscaled()};
}

void InsertAll(const Sequence& sequence, float atSeconds, const std::array<Tween, 3>& tweens) {
    for (const auto& tween : tweens)
        sequence.Insert(atSeconds, tween);
}

} // namespace

void BattleHandView::Awake() {
    EnsureRuntimeSlots();
    // The layout takes these values only if its own shape is untouched. The two settings below are
    // copied in either case.
    fanLayout.TryMigrateFromLegacy({{}, fanSpacingX, fanCurveY, fanAngle, baseScale, selectedLiftY});
    fanLayout.minSpacingX = minSpacingX;
    fanLayout.cardWidth = fanCardWidth;
    RefreshLayout(false);
    // A window that changes its shape changes the hand's width, and what fits in it.
    if (auto* origin = fanOrigin.Item())
        SignalRelay::Of(*origin, "widthChanged()").OnRaised.Subscribe(*this, [this] {
            // A running sequence is not disturbed by a new width.
            if (!IsAnimating()) RefreshLayout(false);
        });
}

void BattleHandView::Start() {
    // An enemy hand, or one set not to use the manager, keeps a null `stateManager`, which the
    // sequences check for.
    if (useStateManager && !isEnemyHand) stateManager = BattleStateManager::Find();
    if (!stateManager) return;
    stateManager->OnHandChanged.Subscribe(*this, &BattleHandView::OnHandChanged);
    stateManager->OnSelectionChanged.Subscribe(*this, [this] {
        if (stateManager->SelectedCardIndex() != selectedIndex)
            SetSelectedInternal(stateManager->SelectedCardIndex());
    });
}

void BattleHandView::OnDisable() {
    if (IsDestroyed() || !isAnimating) return;
    // Runs a pending discard callback, so it is not lost when the view is hidden in mid-flight.
    // The cards are then set in place without animation.
    KillSeqSafe();
    EndSequence();
    RefreshLayout(false);
}

// The slots are made when the view wakes, or sooner for a caller that wakes before it.
const std::vector<BattleCardView*>& BattleHandView::GetSlotViews() {
    EnsureRuntimeSlots();
    return slotViews;
}

// Only adds slots. A lower `slotCount` destroys none, but `CacheRefs` then leaves the surplus out.
void BattleHandView::EnsureRuntimeSlots() {
    const auto made = slotViews.size();
    while (std::ssize(slotViews) < slotCount) {
        auto* slot = slotTemplate.Instantiate(Self());
        // Without this a template that yields nothing would keep the loop running forever.
        if (!slot) break;
        slot->Self().SetName(Format("HandCard_{0}", slotViews.size()));
        slot->SetActive(false);
        slotViews.push_back(slot);
    }
    if (slotViews.size() != made) CacheRefs();
}

void BattleHandView::CacheRefs() {
    // The lower bound comes before the cast, since a negative `slotCount` would turn into a huge
    // unsigned number.
    const auto count = std::min(slotViews.size(), static_cast<std::size_t>(std::max(slotCount, 0)));
    rts.assign(count, nullptr);
    for (std::size_t index = 0; index < count; ++index)
        if (slotViews[index]) rts[index] = slotViews[index]->Self();
}

Widget BattleHandView::Slot(int index) const {
    // An index out of range gives an empty widget, which callers can test, so -1 may stand for no
    // slot.
    return index >= 0 && index < SlotCount() ? rts[index] : nullptr;
}

void BattleHandView::RebuildFanTargetsForCount(int count) {
    std::vector<bool> occupied(SlotCount());
    // Slots from `count` on are treated as empty even when shown. The target lists still get an
    // entry for each slot, so they can be indexed like `rts`.
    for (int slot = 0; slot < std::min(count, SlotCount()); ++slot)
        occupied[slot] = Slot(slot).IsActiveSelf();
    std::optional<BattleHandFanLayout::Origin> origin;
    if (fanOrigin) origin = {GetLocalPoint(fanOrigin), fanOrigin.Size().get().x};
    const auto targets = fanLayout.BuildTargets(occupied, selectedIndex, origin);
    targetPos.clear();
    targetRotZ.clear();
    targetScale.clear();
    for (const auto& target : targets) {
        targetPos.push_back(target.position);
        targetRotZ.push_back(target.rotation);
        targetScale.push_back(target.scale);
    }
}

void BattleHandView::RebuildFanTargets() {
    RebuildFanTargetsForCount(SlotCount());
}

// The order matters: the targets are computed from the cached slots, and both the placing and the
// neighbour distances read the targets.
void BattleHandView::RefreshLayout(bool animate, float duration) {
    CacheRefs();
    RebuildFanTargets();
    if (animate)
        ApplyFanTween(duration);
    else
        ApplyFanImmediate();
    TellNeighbourDistances();
}

// A hidden slot waits at its place, so that it appears there. The card on its way to the discard pile is left
// alone by all three.
void BattleHandView::ApplyFanTween(float duration) {
    for (int index = 0; index < SlotCount(); ++index) {
        if (index == discardingSlot) continue;
        if (Slot(index).IsActive())
            Glide(Slot(index), TargetOf(index), duration);
        else
            Place(Slot(index), TargetOf(index));
    }
}

void BattleHandView::ApplyFanImmediate() {
    for (int index = 0; index < SlotCount(); ++index)
        if (index != discardingSlot) Slot(index).KillTweens();
    ApplyFanInstant();
}

void BattleHandView::ApplyFanInstant() {
    for (int index = 0; index < SlotCount(); ++index) {
        if (index == discardingSlot) continue;
        const auto slot = Slot(index);
        slot.SetPosition(targetPos[index]);
        slot.SetRotation(targetRotZ[index]);
        slot.SetScale(targetScale[index]);
    }
}

// Walks from the last slot to the first and remembers the nearest shown card after each. Shown
// cards at x -260, 0 and 260 get the distances 260, 260 and 0. Hidden slots get a distance but
// never count as a neighbour.
void BattleHandView::TellNeighbourDistances() {
    std::optional<float> neighbourX;
    for (int index = SlotCount() - 1; index >= 0; --index) {
        const float x = targetPos[index].x;
        slotViews[index]->SetNeighbourDistance(neighbourX.value_or(x) - x);
        if (Slot(index).IsActiveSelf()) neighbourX = x;
    }
}

void BattleHandView::RefreshLayout(bool animate, float duration, int selected) {
    selectedIndex = selected;
    RestoreDrawOrder();
    RefreshLayout(animate, duration);
}

void BattleHandView::SetSelected(int index) {
    SetSelectedInternal(index);
}

void BattleHandView::SetSelectedInternal(int index) {
    // An index without a slot clears the selection.
    RefreshLayout(true, SelectionSeconds, Slot(index) ? index : -1);
}

void BattleHandView::RestoreDrawOrder() {
    // The selected card and the one being discarded are drawn above the rest.
    for (int index = 0; index < SlotCount(); ++index)
        Slot(index).SetOrder(index == selectedIndex || index == discardingSlot ? 1 : 0);
}

void BattleHandView::OnHandChanged() {
    const auto animation = stateManager->CurrentAnimationState();
    // A draw or discard brings the cards to their places itself, and a layout pass in between
    // would work against its tweens.
    if (!isAnimating && animation != AnimationState::Drawing && animation != AnimationState::Discarding)
        RefreshLayout();
}

void BattleHandView::SnapSlotToFanTarget(int slotIndex, int activeCount) {
    CacheRefs();
    const auto slot = Slot(slotIndex);
    // A slot at or beyond `activeCount` would count as empty and get the centre as its target.
    if (!slot || slotIndex >= activeCount) return;
    // The place that it will have once it shows a card again.
    const bool shown = slot.IsActiveSelf();
    // Shown only for the calculation, because targets leave out inactive slots. The former state
    // is put back below.
    slot.SetActive(true);
    RebuildFanTargetsForCount(activeCount);
    Place(slot, TargetOf(slotIndex));
    slot.SetActive(shown);
}

void BattleHandView::ShowFirst(int count) {
    for (int index = 0; index < SlotCount(); ++index)
        Slot(index).SetActive(index < count);
}

void BattleHandView::HideAllCards() {
    ShowFirst(0);
    Log::Info("[BattleHandView] HideAllCards");
}

// Ends whatever is running and leaves the slots ready for a new sequence. A card stopped halfway
// through its draw would otherwise stay faded and untouchable.
void BattleHandView::KillSeqSafe() {
    sequence.Kill();
    discardingSlot = -1;
    // An interrupted discard still reports its arrival and hides its card if it was meant to.
    Arrive();
    for (const auto& slot : rts) {
        if (!slot) continue;
        slot.KillTweens();
        slot.SetAlpha(1);
        slot.SetInteractable(true);
    }
}

// `discardingSlot` must be set before this call for a discard: it decides the reported state and
// the draw order.
void BattleHandView::BeginSequence() {
    isAnimating = true;
    sequence = Sequence(*this);
    sequence.Unscaled();
    RestoreDrawOrder();
    if (stateManager)
        stateManager->BeginAnimation(discardingSlot < 0 ? AnimationState::Drawing
                                                        : AnimationState::Discarding);
}

void BattleHandView::EndSequence() {
    isAnimating = false;
    RestoreDrawOrder();
    if (stateManager) stateManager->EndAnimation();
}

void BattleHandView::PlayDrawSingle(int activeCount, int drawCount) {
    CacheRefs();
    DrawCached(activeCount, drawCount);
}

void BattleHandView::DrawCached(int activeCount, int drawCount) {
    const int count = std::clamp(activeCount, 0, SlotCount());
    // Comes before `ShowFirst`, because a pending arrival may hide a slot that the new hand shows.
    KillSeqSafe();
    ShowFirst(count);
    // With five active cards and two drawn, slots 0 to 2 glide to their new places and slots 3 and
    // 4 fly in. Drawing more than the hand holds makes all of them fly.
    FlyIn(std::max(count - std::max(drawCount, 0), 0));
}

// Flies in every slot that is shown already, without changing which ones are.
void BattleHandView::PlayDraw() {
    CacheRefs();
    KillSeqSafe();
    FlyIn(0);
}

void BattleHandView::RevealAllCardsWithDrawFx(int cardCount) {
    if (cardCount <= 0) return;
    DrawCached(cardCount, cardCount);
    Log::Info("[BattleHandView] RevealAllCardsWithDrawFx: {0} cards", std::min(cardCount, SlotCount()));
}

void BattleHandView::FlyIn(int kept) {
    if (SlotCount() == 0) return;
    BeginSequence();
    // The shown slots must be settled by now, as they decide the targets.
    RebuildFanTargets();
    TellNeighbourDistances();
    for (int index = 0; index < SlotCount(); ++index) {
        if (index < kept)
            InsertAll(sequence, 0, Glide(Slot(index), TargetOf(index), drawDuration));
        else if (Slot(index).IsActiveSelf())
            InsertNewCard(Slot(index), TargetOf(index), static_cast<float>(index - kept) * drawStagger);
    }
    sequence.OnComplete(*this, [this] {
        // Ended before the completion is announced, so that a sequence started in response is not
        // ended by this one.
        EndSequence();
        OnAnimComplete();
    });
}

void BattleHandView::InsertNewCard(const Widget& slot, const Target& target, float startSeconds) {
    // Waits at the deck, invisible, from the start of the whole sequence and not just from its own
    // turn.
    Place(slot, {GetLocalPoint(deckAnchor), 0, drawStartScale});
    slot.SetAlpha(0);
    slot.SetInteractable(false);

    // The path has two legs: 55 percent of the time up to a point above the target, the rest down
    // onto it. With a duration of 0.4 seconds the card rises for 0.22 and settles for 0.18, and is
    // fully visible after 0.24.
    const float rise = 0.55f * drawDuration;
    const Vec2 peak = target.position + Vec2{0, flyArcY};
    sequence.Insert(startSeconds, Tween(slot.Alpha(), 1, 0.6f * drawDuration))
        .Insert(startSeconds, Tween(slot.Scale(), target.scale, drawDuration).SetEase(Ease::OutCubic))
        .Insert(startSeconds, Tween(slot.Rotation(), target.rotation, drawDuration).SetEase(Ease::OutCubic))
        .Insert(startSeconds, Tween(slot.Position(), peak, rise).SetEase(Ease::OutCubic))
        .Insert(startSeconds + rise, Tween(slot.Position(), target.position, drawDuration - rise))
        .InsertCallback(startSeconds + drawDuration, [slot] { slot.SetInteractable(true); });
}

void BattleHandView::PlayDiscard(int slotIndex, std::function<void()> onArrivedDiscard, bool returnToHand,
                                 bool hideAfter) {
    CacheRefs();
    const auto slot = Slot(slotIndex);
    if (!slot.IsActive()) {
        // With nothing to fly, the caller still gets its callback, at once.
        if (onArrivedDiscard) onArrivedDiscard();
        return;
    }
    KillSeqSafe();
    // Set after `KillSeqSafe`, which clears it, and before `BeginSequence`, which reads it.
    discardingSlot = slotIndex;
    // Kept in a field rather than in the sequence, so that it can still run if the flight is cut
    // short. A card that returns is not hidden.
    arrival = [slot, hide = hideAfter && !returnToHand, callback = std::move(onArrivedDiscard)] {
        if (hide) slot.SetActive(false);
        if (callback) callback();
    };
    BeginSequence();
    slot.SetInteractable(false);

    // Where the card is now, which may be short of its place in the fan if an earlier animation
    // was stopped.
    const Target home{slot.Position().get(), slot.Rotation().get(), slot.Scale().get()};
    const auto flight = Glide(slot, {GetLocalPoint(discardAnchor), 0, discardScale}, discardDuration);
    // Eases the move only, which `Glide` puts first.
    flight.front().SetEase(Ease::InQuad);
    InsertAll(sequence, 0, flight);
    sequence.AppendCallback([this, returnToHand] {
        // Cleared before the callback, so that a layout made there includes this slot again. A
        // returning card stays excluded until it is back.
        if (!returnToHand) discardingSlot = -1;
        Arrive();
    });
    // The pause at the pile is the gap left before these tweens: a flight of 0.3 and a hold of 0.1
    // seconds start the return at 0.4.
    if (returnToHand)
        InsertAll(sequence, discardDuration + discardHoldDuration, Glide(slot, home, discardReturnDuration));
    sequence.OnComplete(*this, [this, slot, returnToHand] {
        // Must come before the layout pass, which would otherwise skip the returned card.
        discardingSlot = -1;
        slot.SetInteractable(true);
        if (returnToHand) RefreshLayout(true, SelectionSeconds);
        EndSequence();
    });
}

Vec2 BattleHandView::GetLocalPoint(const Widget& anchor) {
    // Without an anchor the point is the centre of the hand itself.
    return (anchor ? anchor : Self()).CenterIn(Self());
}

void BattleHandView::Arrive() {
    // Taken out of the field before it is called, so it runs once even if the callback starts
    // another animation and thereby comes back here.
    if (const auto pending = std::exchange(arrival, nullptr)) pending();
}

} // namespace tessivar
