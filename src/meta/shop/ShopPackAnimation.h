#pragma once

#include "meta/shop/GachaCardSlot.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"

namespace tessivar {

// The shop: it sells a pack, and then shakes, spreads and turns its cards. The pack is the player's before
// anything moves, so leaving halfway loses only the show.
class ShopPackAnimation : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ShopState { Idle, Shaking, Spreading, Revealing, FlipAnimating, Complete };

    SCENE_LIST(Link<GachaCardSlot>, cardSlots);
    SCENE_REF(Button, externalOpenButton);
    SCENE_REF(Button, purchaseButton);
    SCENE_REF(Button, openAllButton);
    SCENE_REF(Button, confirmButton);
    SCENE_REF(Button, backButton);
    SCENE_REF(Label, goldText);
    SCENE_REF(Label, dustText);
    SCENE_REF(Label, freePackText);
    SCENE_REF(Label, summaryText);
    // Says why no pack can be had.
    SCENE_REF(Label, refusalText);
    // From the purchase until the cards are gathered.
    SCENE_VALUE(bool, opening, SetOpening);
    // The chance of each rarity in percent, Common first.
    Q_PROPERTY(QList<int> odds READ Odds CONSTANT)

    SCENE_SETTING(QPointF, stackPosition) = {350, 0};
    SCENE_SETTING(float, stackRandomOffset) = 5;
    SCENE_SETTING(float, spreadStartX) = -600;
    SCENE_SETTING(float, spreadSpacing) = 300;
    SCENE_SETTING(float, spreadY) = 30;
    SCENE_SETTING(float, shakeDuration) = 0.5f;
    SCENE_SETTING(float, shakeStrength) = 15;
    SCENE_SETTING(int, shakeVibrato) = 20;
    SCENE_SETTING(float, spreadDuration) = 0.4f;
    SCENE_SETTING(float, spreadStagger) = 0.08f;
    SCENE_SETTING(float, flipDuration) = 0.35f;
    SCENE_SETTING(float, openAllInterval) = 0.12f;
    SCENE_SETTING(bool, logStatus) = true;

    // Always on the stack of an unopened pack.
    void Open();
    void Close();
    ShopState State() const { return state; }
    static QList<int> Odds();

    Event<> OnShopClosed;
    Event<const PackResult&> OnPackPurchased;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickPurchase();
    void OnCardSlotClicked(int index);
    void OnClickOpenAll();
    void OnClickConfirm();
    void OnClickBack();

    void ResetToIdle();
    void KillCurrentSequence();
    void MoveAllToStack();
    void RefreshCurrencyUI();
    void SetPurchaseButtonState(bool purchasable);
    Routine PurchaseCo();
    void DealPack(PackResult pack);
    void PlayShakeAndSpread();
    void AwaitTaps();
    Routine OpenAllCo();
    void FlipCard(int index);
    void FinishFlip(GachaCardSlot& slot);
    void CheckAllRevealed();

    void SetState(ShopState next);
    GachaCardSlot& Slot(int index) const { return *cardSlots[static_cast<std::size_t>(index)]; }
    int SlotCount() const { return static_cast<int>(cardSlots.size()); }
    Vec2 StackPoint() const;
    // Where each slot lies in the row.
    std::vector<Vec2> CalculateSpreadPositions() const;

    SwitchedLog status{logStatus, "[ShopAnim] "};
    ShopState state = ShopState::Idle;
    bool isPurchasing = false;
    PackResult currentPack;
    // The slots of the pack dealt whose turn has not begun. A card leaves once, so it cannot be counted
    // twice.
    std::vector<int> faceDown;
    int turnsUnderWay = 0;
    // Owns the wait for the purchase and every sequence of the opening.
    Owner show;
};

} // namespace tessivar
