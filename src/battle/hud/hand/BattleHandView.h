#pragma once

#include <functional>
#include <vector>

#include "battle/hud/hand/BattleHandFanLayout.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BattleCardView;
class BattleStateManager;

// A hand on the screen: it lays its slots out as a fan and animates them, on real time. Its owner fills the
// slots and shows or hides them. Hand.qml and EnemyHand.qml draw it.
//
// One sequence runs at a time, and the local hand locks input meanwhile. The next one cuts it off, though
// a discarded card still arrives.
class BattleHandView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DefaultSlotCount = 10;

    SCENE_TEMPLATE(BattleCardView, slotTemplate);
    SCENE_SETTING(int, slotCount) = DefaultSlotCount;
    SCENE_REF(Widget, deckAnchor);
    SCENE_REF(Widget, discardAnchor);
    SCENE_SETTING(bool, useStateManager) = false;
    SCENE_SETTING(bool, isEnemyHand) = false;

    SCENE_REF(Widget, fanOrigin);
    SCENE_SETTING(float, fanSpacingX) = 260;
    SCENE_SETTING(float, fanCurveY) = 36;
    SCENE_SETTING(float, fanAngle) = 14;
    SCENE_SETTING(float, baseScale) = 1;
    SCENE_SETTING(float, selectedLiftY) = 28;
    SCENE_SETTING(float, minSpacingX) = 60;
    // When set, a hand too wide for its origin shrinks rather than overlaps: see `BattleHandFanLayout`.
    SCENE_SETTING(float, fanCardWidth) = 0;

    SCENE_SETTING(float, drawDuration) = 0.18f;
    SCENE_SETTING(float, drawStagger) = 0.04f;
    SCENE_SETTING(float, drawStartScale) = 0.82f;
    SCENE_SETTING(float, flyArcY) = 55;
    SCENE_SETTING(float, discardDuration) = 0.14f;
    SCENE_SETTING(float, discardScale) = 0.8f;
    SCENE_SETTING(float, discardHoldDuration) = 0.14f;
    SCENE_SETTING(float, discardReturnDuration) = 0.14f;

    // After a draw or a reveal, never after a discard.
    Event<> OnAnimComplete;

    BattleHandFanLayout& FanLayout() { return fanLayout; }
    bool IsAnimating() const { return isAnimating; }
    // They start hidden, and are named "HandCard_0", "HandCard_1" and so on in either hand.
    const std::vector<BattleCardView*>& GetSlotViews();

    void RefreshLayout(bool animate = true, float duration = 0.12f);
    void RefreshLayout(int selected) { RefreshLayout(true, 0.12f, selected); }
    void RefreshLayout(bool animate, float duration, int selected);
    // Lifts the slot and draws it on top; -1 for none.
    void SetSelected(int index);
    void SnapSlotToFanTarget(int slotIndex, int activeCount);
    void HideAllCards();

    // Shows the first `activeCount` slots, of which the last `drawCount` fly in from the deck.
    void PlayDrawSingle(int activeCount, int drawCount);
    // Every card that is shown flies in again.
    void PlayDraw();
    void RevealAllCardsWithDrawFx(int cardCount);

    // The callback, if any, runs exactly once: at once when the slot shows no card.
    void PlayDiscard(int slotIndex, std::function<void()> onArrivedDiscard, bool returnToHand,
                     bool hideAfter);
    void PlayDiscardAndHide(int slotIndex, std::function<void()> onArrivedDiscard) {
        PlayDiscard(slotIndex, std::move(onArrivedDiscard), false, true);
    }
    void PlayDiscardVisualOnlyReturn(int slotIndex, std::function<void()> onArrivedDiscard) {
        PlayDiscard(slotIndex, std::move(onArrivedDiscard), true, false);
    }

private:
    using Target = BattleHandFanLayout::Target;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Clones the slot template until there are `slotCount` slots.
    void EnsureRuntimeSlots();
    // Takes the widgets of the first `slotCount` slots, which every step below works on, afresh.
    void CacheRefs();
    int SlotCount() const { return static_cast<int>(rts.size()); }
    Widget Slot(int index) const;
    // Works out the fan's places for all slots, or for the first `count` of them as if only those were there,
    // into the targets below, which the steps after it read.
    void RebuildFanTargets();
    void RebuildFanTargetsForCount(int count);
    Target TargetOf(int index) const { return {targetPos[index], targetRotZ[index], targetScale[index]}; }
    // Over `duration`, on real time; or at once, what moves stopped first.
    void ApplyFanTween(float duration);
    void ApplyFanImmediate();
    void ApplyFanInstant();
    void SetSelectedInternal(int index);
    // Where an anchor's centre lies in the hand; the hand's own centre without one.
    Vec2 GetLocalPoint(const Widget& anchor);
    void TellNeighbourDistances();
    void ShowFirst(int count);
    void RestoreDrawOrder();
    void OnHandChanged();

    // Ends the running sequence where it stands; a card on its way to the discard pile still arrives.
    void KillSeqSafe();
    void BeginSequence();
    void EndSequence();
    // `PlayDrawSingle` on the slots as they were last cached.
    void DrawCached(int activeCount, int drawCount);
    void FlyIn(int kept);
    void InsertNewCard(const Widget& slot, const Target& target, float startSeconds);
    void Arrive();

    BattleHandFanLayout fanLayout;
    std::vector<BattleCardView*> slotViews;
    // A slot's widget carries its own opacity and input, so it is the one thing cached per slot.
    std::vector<Widget> rts;
    // Each slot's place in the fan, as last worked out.
    std::vector<Vec2> targetPos;
    std::vector<float> targetRotZ, targetScale;
    int selectedIndex = -1;
    // Null for a hand that does not report.
    Ref<BattleStateManager> stateManager;

    Sequence sequence;
    bool isAnimating = false;
    int discardingSlot = -1;
    std::function<void()> arrival;
};

} // namespace tessivar
