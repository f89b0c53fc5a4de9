#include "battle/views/cards/BattleCardView.h"

#include "content/cards/CardDef.h"
#include "platform/runtime/Clock.h"

namespace tessivar {
namespace {

constexpr float UnaffordableStrength = 0.75f;
constexpr float LockedStrength = 0.6f;
// A card that has kept still this long is drawn part by part again, which costs nothing until it changes.
constexpr float SettlingSeconds = 0.25f;

} // namespace

BattleCardView::BattleCardView(QQuickItem* parent) : PointerArea(parent) {
    holdSeconds = LongPressThreshold;
}

// Each callback is copied first, because it may bind this card again.
void BattleCardView::Awake() {
    OnTap.Subscribe(*this, [this] {
        if (const auto onClick = binding.onClick; onClick && interactable) onClick(binding.slotIndex);
    });
    OnLongPress.Subscribe(*this, [this] {
        longPressTriggered = true;
        if (const auto onLongPress = binding.onLongPress) onLongPress(binding.slotIndex);
    });
    OnReleased.Subscribe(*this, [this] {
        const auto onRelease = binding.onLongPressRelease;
        if (std::exchange(longPressTriggered, false) && onRelease) onRelease();
    });
    for (const auto change : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::rotationChanged,
                              &QQuickItem::scaleChanged, &QQuickItem::opacityChanged})
        connect(this, change, this, &BattleCardView::Moved);
}

void BattleCardView::Update() {
    if (moving && (stillSeconds += Time::RealDelta()) >= SettlingSeconds) SetMoving(false);
}

void BattleCardView::Moved() {
    stillSeconds = 0;
    SetMoving(true);
}

void BattleCardView::Bind(int slotIndex, std::function<void(int)> onClick,
                          std::function<void(int)> onLongPress, std::function<void()> onLongPressRelease) {
    binding = {slotIndex, std::move(onClick), std::move(onLongPress), std::move(onLongPressRelease)};
}

void BattleCardView::SetCard(const CardDef& def, bool selected, bool canInteract, bool affordable) {
    SetCardId(def.cardId);
    SetShowsBack(false);
    SetHighlighted(selected);
    SetInteractable(canInteract, affordable);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void BattleCardView::SetCardForMulligan(const CardDef& def, bool selected) {
    SetCard(def, false, true, true);
    SetMulliganSelected(selected);
}

void BattleCardView::SetEmpty(bool selected) {
    ShowNoFace(false, selected);
}

void BattleCardView::SetBack(bool selected) {
    ShowNoFace(true, selected);
}

void BattleCardView::ShowNoFace(bool back, bool selected) {
    SetCardId(0);
    SetShowsBack(back);
    SetHighlighted(selected);
    ClearMulliganState();
    interactable = false;
    SetStrength(back ? 1 : 0);
    setAcceptedMouseButtons(Qt::NoButton);
}

void BattleCardView::SetInteractable(bool canInteract, bool affordable) {
    interactable = canInteract;
    SetStrength(!canInteract ? LockedStrength : affordable ? 1 : UnaffordableStrength);
}

} // namespace tessivar
