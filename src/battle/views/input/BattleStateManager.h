#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/views/input/SelectionContext.h"
#include "net/ports/IBattleInputState.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Singleton.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Whether the local player may act now, with its copy of the hand, energy and side, the current selection
// and the animation lock. The battle writes into it and the screen follows its events; it sends nothing.
class BattleStateManager : public tessivar::SceneComponent,
                           public IBattleInputState,
                           public Singleton<BattleStateManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MaxHandSize = 10;
    static constexpr int MaxBoardCellCount = 12;
    static constexpr int BoardCellCount() { return MaxBoardCellCount; }

    enum class InputMode : int { Idle, Ready, Resolving };
    enum class AnimationState : int {
        None,
        Drawing,
        Discarding,
        Summoning,
        Attacking,
        SpellCasting,
        Effect,
        Resolving
    };

    using Singleton::Find;
    static bool HasInstance() { return Find() != nullptr; }

    SCENE_SETTING(bool, logStateChanges) = true;

    Event<InputMode> OnModeChanged;
    Event<> OnSelectionChanged;
    Event<bool /*isMyTurn*/> OnMyTurnChanged;
    Event<> OnHandChanged;
    // These two are of the local player's cards only.
    Event<int /*newCount*/, int /*drawCount*/> OnDrawFx;
    Event<int /*handIndex*/, CardId> OnCardPlayedFx;
    Event<int /*side*/> OnSideConfirmed;
    Event<int /*current*/, int /*cap*/> OnEnergyChanged;
    Event<AnimationState> OnAnimationStateChanged;
    Event<> OnMasksChanged;

    void Initialize(BattleNetGameManager* manager) override;
    void ClearAllState() override;

    InputMode CurrentMode() const { return currentMode; }
    bool IsMyTurn() const override { return isMyTurn; }
    bool IsResolving() const { return currentMode == InputMode::Resolving; }
    bool CanInteract() const { return currentMode == InputMode::Ready; }
    bool CanInteractWithHand() const { return CanInteract() && isMyTurn && !IsAnimationLocked(); }
    bool CanViewBoardInfo() const { return gmLife.IsAlive(); }
    // A change of turn also ends the resolving mode.
    void SetTurn(bool myTurn) override;
    void BeginResolving() override;
    void EndResolving() override;

    int MySide() const override { return mySide; }
    bool IsSideConfirmed() const { return mySide >= 0; }
    void SetMySide(int side) override;
    void ConfirmSide(int side) { SetMySide(side); }

    int Energy() const { return energy; }
    int EnergyCap() const { return energyCap; }
    void SetEnergy(int current, int cap) override;

    // The number of slots that hold a card.
    int HandCount() const override;
    CardId GetCard(int index) const override;
    void GetHandSnapshot(std::span<CardId> destination) const;
    bool CanAfford(CardId card) const override;
    bool CanAfford(int handIndex) const { return CanAfford(GetCard(handIndex)); }
    void SetHand(std::span<const CardId> cards) override;
    void SetHand(std::span<const std::uint8_t> cardIds, int offset, int count);
    void ForceHandRefresh() override { OnHandChanged(); }

    // The cells, by data index, that the current card or attack may target. An empty mask clears it.
    void SetTargetableMask(std::span<const bool> mask);
    void ClearTargetableMask();
    bool HasTargetableMask() const { return hasTargetableMask; }
    void GetTargetableMask(std::span<bool> outMask) const;
    bool IsTargetable(int cellIndex) const;

    bool IsAnimationLocked() const { return animationLocked || animationLockTimer > 0; }
    AnimationState CurrentAnimationState() const { return currentAnimState; }
    // Locks input until `EndAnimation`; calls do not nest.
    void BeginAnimation(AnimationState animation);
    void BeginDrawAnimation() override { BeginAnimation(AnimationState::Drawing); }
    void EndAnimation();
    void LockAnimation(float duration);
    void UnlockAnimation();

    SelectionContext& Selection() { return selection; }
    const SelectionContext& Selection() const { return selection; }
    // Only while `Ready`. The slot that is already selected is deselected.
    void SelectCard(int handIndex);
    void DeselectCard();
    // Only while `Ready`, and only a unit that may attack.
    void SelectAttacker(int cellIndex);
    void CancelCurrentAction();
    void ClearAllSelections() { CancelCurrentAction(); }
    void SwitchToCardMode() { CancelCurrentAction(); }
    void SetSummonPosition(int cellIndex, bool needsPlay, TargetFilter playFilter) {
        selection.SetSummonPosition(cellIndex, needsPlay, playFilter);
    }
    void BeginSpellTargeting(TargetFilter filter) { selection.BeginSpellTargeting(filter); }
    void SetTarget(int side, int cellIndex) { selection.SetTarget(side, cellIndex); }
    void SetAttackTarget(int cellIndex) { selection.SetAttackTarget(cellIndex); }

    int SelectedCardIndex() const { return selection.CardIndex(); }
    CardId SelectedCardId() const { return selection.CardId(); }
    int SummonPosition() const { return selection.SummonPosition(); }
    bool HasSummonPosition() const { return selection.HasSummonPosition(); }
    TargetFilter PlayFilter() const { return selection.TargetFilter(); }
    bool IsSummonPlacingMode() const;
    bool IsPlayTargetingMode() const { return IsTargeting(TargetingType::Play); }
    bool IsSpellTargetingMode() const { return IsTargeting(TargetingType::Spell); }

private:
    void Awake() override;
    void Update() override;

    InputMode ModeOfTurn() const { return isMyTurn ? InputMode::Ready : InputMode::Idle; }
    void SetMode(InputMode mode);
    bool IsTargeting(TargetingType type) const { return CanInteract() && selection.TargetingType() == type; }
    void DropSelection();

    SwitchedLog lines{logStateChanges};
    BattleNetGameManager* gm = nullptr;
    // Of `gm`, which may go before the scene does.
    Lifetime gmLife;
    Owner relays;

    InputMode currentMode = InputMode::Idle;
    SelectionContext selection;
    bool isMyTurn = false;
    std::array<CardId, MaxHandSize> hand{};
    int mySide = -1;
    int energy = 0;
    int energyCap = 0;
    bool animationLocked = false;
    float animationLockTimer = 0;
    AnimationState currentAnimState = AnimationState::None;
    std::array<bool, MaxBoardCellCount> targetableMask{};
    bool hasTargetableMask = false;
};

} // namespace tessivar
