#pragma once

#include "content/cards/CardId.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"

#include <vector>

namespace tessivar {

class BattleCardView;
class BattleHandView;
class UnitInfoCardView;
struct CardDef;

// Keeps the two hands on the screen in step with the battle, and shows cards as they come and go.
class HandPresenter : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<BattleHandView>, handView);
    SCENE_REF(Link<BattleHandView>, enemyHandView);
    // For played and burnt cards.
    SCENE_REF(Link<UnitInfoCardView>, cardDisplayView);
    // For a card that is held down.
    SCENE_REF(Link<UnitInfoCardView>, handCardPreview);
    // How many of the hand view's slots are driven, from 3 to 10.
    SCENE_SETTING(int, handSlotCount) = 10;
    // In attack mode the own hand moves down and the opponent's up, out of the way of the boards.
    SCENE_SETTING(float, handSlideOffset) = 200;
    SCENE_SETTING(float, enemyHandSlideOffset) = 100;
    SCENE_SETTING(float, handSlideDuration) = 0.3f;
    Ease handSlideEase = Ease::OutQuad;
    // Whose card `cardDisplayView` shows.
    SCENE_VALUE(bool, showsOwnCard, SetShowsOwnCard);

    Event<int> OnSlotClicked;

    // The own hand stays hidden until this shows it, flown in from the deck unless `flyIn` is false. Only the
    // first call counts.
    void RevealHand(bool flyIn = true);
    void RefreshHandUI();
    void RefreshEnemyHandUI();

    // The hand closes the gap once the card has arrived.
    void FlyToDiscard(int slot);
    void ShowDraw(int side, int drawCount, int prevHandCount);
    void ShowPlayedCard(CardId card, bool isMine);
    void ShowBurntCard(const CardDef& card);

    // Where each hand stands, as a displacement from the place that its layout gives it, before any slide.
    // Only the first call counts; the slides move the hands from and back to these places.
    void SaveHandOriginalPositions();
    // Moves both hands out of the way of an attack, or back, when attack mode has changed.
    void UpdateHandSlideForCombatMode(bool inAttackMode);
    void SlideHandsForCombat();
    void SlideHandsToOriginal();
    // Both hands at their places at once, out of attack mode.
    void ResetHandSlideImmediate();

private:
    void Awake() override;
    void Update() override;

    void ResolveSlots();
    void OnHandView_AnimComplete() { RefreshHandUI(); }
    void RefreshSlot(int slot, bool canInteract);
    bool IsDiscarding() const { return discardingSlotIndex >= 0; }
    static void SetEnemyHandBack(BattleHandView& view, int activeCount);
    void SlideHands(Vec2 own, Vec2 enemy);
    void OnHandSlotLongPress(int slot);
    void OnHandSlotLongPressRelease();
    static bool HaveCardsArrived(int expectedCount);
    Routine DeferredMyDrawFxCo(int expectedCount, int drawCount);
    Routine DeferredDrawFxUntilCompactDoneCo(int expectedCount, int drawCount);
    Routine CardPlayedRevealCo(CardId card);

    // The first `handSlotCount` of the hand view's slots.
    std::vector<BattleCardView*> slots;
    bool handRevealed = false;
    // The slot whose card flies to the discard pile, left alone until it arrives; -1 when none.
    int discardingSlotIndex = -1;
    int enemyHandCount = -1;
    RoutineHandle revealCo;
    Vec2 handOriginalPos;
    Vec2 enemyHandOriginalPos;
    bool handPositionsSaved = false;
    bool wasInAttackMode = false;
    Tween handSlideTween;
    Tween enemyHandSlideTween;
};

} // namespace tessivar
