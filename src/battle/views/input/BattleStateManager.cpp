/*
 * Keeps what the local player's input depends on and tells the screen about changes through
 * events. The turn sets the mode, Ready on one's own and Idle otherwise, and resolving overrides
 * it until it ends or the turn changes. The steps of a choice are left to SelectionContext, whose
 * changes are passed on as OnSelectionChanged. The animation lock is separate from the mode: it
 * holds back the hand, but not CanInteract.
 */
#include "battle/views/input/BattleStateManager.h"

#include <algorithm>

#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"

namespace tessivar {
namespace {

// Stops at the shorter of the two and leaves the rest of the destination as it was, so the setters
// empty theirs first. Three cards copied into a hand of ten fill slots 0 to 2.
template <class From, class To>
void CopyWhatFits(const From& from, To& to) {
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

} // namespace

void BattleStateManager::Awake() {
    // Returning here keeps a second instance from being provided as the input state in place of
    // the first.
    if (!ClaimInstance(this)) return Log::Warning("[BattleStateManager] Duplicate instance destroyed");
    Services::Current().Provide<IBattleInputState>(*this, *this);
    selection.SetLogging(logStateChanges);
    selection.OnChanged.Subscribe(*this, [this] { OnSelectionChanged(); });
}

void BattleStateManager::Update() {
    // Only LockAnimation starts the timer. A lock from BeginAnimation with the timer at zero is
    // not ended here and lasts until something unlocks it.
    if (animationLockTimer <= 0) return;
    animationLockTimer -= Time::Delta();
    if (animationLockTimer <= 0) UnlockAnimation();
}

void BattleStateManager::Initialize(BattleNetGameManager* manager) {
    if (!manager) return Log::Error("[BattleStateManager] Initialize with null GM!");
    gm = manager;
    gmLife = manager->Life();

    // Drops the subscriptions of an earlier call, so that initializing again does not handle each
    // event twice.
    relays.Release();
    gm->DrawHandFx.Subscribe(relays, [this](int side, int drawCount, int prevHandCount, int) {
        // Passes on the count after the draw: 3 cards in hand and 2 drawn give 5 and 2.
        if (side == mySide) OnDrawFx(prevHandCount + drawCount, drawCount);
    });
    gm->CardPlayedFx.Subscribe(relays, [this](int casterSide, int handIndex, CardId card) {
        // The sound plays for both sides, while the event below is for the local side alone.
        AudioManager::Play(SFXType::CardPlay);
        if (casterSide == mySide) OnCardPlayedFx(handIndex, card);
    });

    isMyTurn = gm->IsLocalPlayerTurn();
    // Assigned directly, so OnModeChanged is not raised; a listener has to read the mode after
    // initializing.
    currentMode = ModeOfTurn();
    lines.Info("[BattleStateManager] Initialized, Mode={0}", currentMode);
}

void BattleStateManager::ClearAllState() {
    // The fields are reset without their change events. Only dropping a selection or a mask that
    // was there notifies anyone, and those listeners already find the mode Idle.
    currentMode = InputMode::Idle;
    isMyTurn = false;
    selection.Clear();
    hand = {};
    ClearTargetableMask();
    UnlockAnimation();
    mySide = -1;
    energy = energyCap = 0;
}

void BattleStateManager::SetMode(InputMode mode) {
    if (mode == currentMode) return;
    lines.Info("[FSM] {0} -> {1}", currentMode, mode);
    currentMode = mode;
    OnModeChanged(mode);
}

void BattleStateManager::SetTurn(bool myTurn) {
    // Stores the new value and compares the old one, so a repeated report of the same turn changes
    // nothing.
    if (std::exchange(isMyTurn, myTurn) == myTurn) return;
    lines.Info("[FSM] Turn changed: isMyTurn={0}", myTurn);
    if (myTurn) {
        // A lock left over from the other side's turn would keep CanInteractWithHand false.
        UnlockAnimation();
        lines.Info("[FSM] Animation lock cleared on my turn start");
    }
    // Goes before the mode change so that its listeners find no old selection. OnMyTurnChanged
    // comes last, when mode and selection both fit the new turn.
    DropSelection();
    SetMode(ModeOfTurn());
    OnMyTurnChanged(myTurn);
}

void BattleStateManager::BeginResolving() {
    if (IsResolving()) return;
    lines.Info("[FSM] Begin Resolving");
    DropSelection();
    SetMode(InputMode::Resolving);
}

void BattleStateManager::EndResolving() {
    // If the turn changed meanwhile, SetTurn has already left the resolving mode and this call
    // does nothing.
    if (!IsResolving()) return;
    lines.Info("[FSM] End Resolving");
    UnlockAnimation();
    selection.Clear();
    SetMode(ModeOfTurn());
}

void BattleStateManager::SetMySide(int side) {
    if (std::exchange(mySide, side) == side) return;
    lines.Info("[BSM] MySide confirmed: {0}", side);
    OnSideConfirmed(side);
}

void BattleStateManager::SetEnergy(int current, int cap) {
    if (current == energy && cap == energyCap) return;
    energy = current;
    energyCap = cap;
    OnEnergyChanged(current, cap);
}

int BattleStateManager::HandCount() const {
    // Counts the empty slots wherever they stand, so gaps are allowed: seven empty slots of ten
    // give 3.
    return MaxHandSize - static_cast<int>(std::ranges::count(hand, CardId::None));
}

CardId BattleStateManager::GetCard(int index) const {
    return index >= 0 && index < MaxHandSize ? hand[index] : CardId::None;
}

void BattleStateManager::GetHandSnapshot(std::span<CardId> destination) const {
    CopyWhatFits(hand, destination);
}

bool BattleStateManager::CanAfford(CardId card) const {
    const auto* def = CardContent::TryGet(card);
    // A card without a definition cannot be afforded; a cost equal to the energy can.
    return def && energy >= def->cost;
}

void BattleStateManager::SetHand(std::span<const CardId> cards) {
    hand = {};
    CopyWhatFits(cards, hand);
    lines.Info("[BSM] Hand updated: count={0}", HandCount());
    OnHandChanged();
}

void BattleStateManager::SetHand(std::span<const std::uint8_t> cardIds, int offset, int count) {
    std::array<CardId, MaxHandSize> cards{};
    // With offset 10 and count 4, bytes 10 to 13 go to slots 0 to 3. Slots whose byte would lie
    // past the end stay None.
    for (int slot = 0; slot < std::min(count, MaxHandSize); ++slot)
        if (const auto at = static_cast<std::size_t>(offset) + slot; at < cardIds.size())
            cards[slot] = ToCardId(cardIds[at]);
    SetHand(cards);
}

void BattleStateManager::SetTargetableMask(std::span<const bool> mask) {
    // An empty mask differs from one that is all false, which is kept and means that no cell may
    // be targeted.
    if (mask.empty()) return ClearTargetableMask();
    targetableMask = {};
    CopyWhatFits(mask, targetableMask);
    hasTargetableMask = true;
    OnMasksChanged();
}

void BattleStateManager::ClearTargetableMask() {
    if (!std::exchange(hasTargetableMask, false)) return;
    targetableMask = {};
    OnMasksChanged();
}

void BattleStateManager::GetTargetableMask(std::span<bool> outMask) const {
    CopyWhatFits(targetableMask, outMask);
}

bool BattleStateManager::IsTargetable(int cellIndex) const {
    return cellIndex >= 0 && cellIndex < MaxBoardCellCount && targetableMask[cellIndex];
}

void BattleStateManager::BeginAnimation(AnimationState animation) {
    currentAnimState = animation;
    animationLocked = true;
    lines.Info("[StateManager] Animation started: {0}", animation);
    OnAnimationStateChanged(animation);
}

void BattleStateManager::EndAnimation() {
    UnlockAnimation();
    // Logged before the state is reset, so that the line names the animation that ended.
    lines.Info("[StateManager] Animation ended: {0}", currentAnimState);
    currentAnimState = AnimationState::None;
    OnAnimationStateChanged(AnimationState::None);
}

void BattleStateManager::LockAnimation(float duration) {
    // Replaces the time left instead of adding to it: 0.5 set while 2 remain leaves 0.5.
    animationLockTimer = duration;
    animationLocked = true;
}

void BattleStateManager::UnlockAnimation() {
    animationLocked = false;
    animationLockTimer = 0;
}

void BattleStateManager::SelectCard(int handIndex) {
    if (!CanInteract()) return lines.Info("[BSM] SelectCard rejected: not Ready ({0})", currentMode);
    // An index outside the hand reads as None, and SelectionContext treats selecting None as
    // deselecting the card.
    const CardId card = GetCard(handIndex);
    if (card != CardId::None && handIndex == SelectedCardIndex())
        DeselectCard();
    else
        selection.SelectCard(handIndex, card);
}

void BattleStateManager::DeselectCard() {
    selection.DeselectCard();
    ClearTargetableMask();
}

void BattleStateManager::SelectAttacker(int cellIndex) {
    if (!CanInteract()) return;
    // The lifetime is tested first because `gm` may no longer exist. Without a live battle or a
    // known side the manager is not asked, and the cell is selected as given.
    if (gmLife.IsAlive() && IsSideConfirmed() && !gm->CanUnitAttack(mySide, cellIndex))
        return Log::Info("[BSM] SelectAttacker blocked: CanUnitAttack=false (cellIndex={0})", cellIndex);
    selection.SelectAttacker(cellIndex);
}

void BattleStateManager::CancelCurrentAction() {
    lines.Info("[BSM] CancelCurrentAction");
    DropSelection();
}

void BattleStateManager::DropSelection() {
    selection.Clear();
    ClearTargetableMask();
}

bool BattleStateManager::IsSummonPlacingMode() const {
    // Turns false once targeting starts, because the selection type then moves on from
    // CardSelected.
    return CanInteract() && selection.Type() == SelectionType::CardSelected && selection.HasCard();
}

} // namespace tessivar
