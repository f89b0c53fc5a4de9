#include "meta/collection/CollectionCardSlot.h"

#include "content/cards/CardContent.h"
#include "content/cards/RarityHelper.h"
#include "platform/runtime/Application.h"
#include "ui/widgets/PointerArea.h"

namespace tessivar {

void CollectionCardSlot::Awake() {
    touchArea->holdSeconds = LongPressThreshold;
    touchArea->holdsOutside = true;
    touchArea->OnTap.Subscribe(*this, &CollectionCardSlot::HandleTap);
    touchArea->OnLongPress.Subscribe(*this, [this] {
        Application::Vibrate();
        OnLongPressed(cardId);
    });
}

void CollectionCardSlot::Setup(int card, Copies copies, bool collectionMode) {
    const auto [inDeck, owned] = copies;
    const Rarity rarity = CardContent::Get(card).rarity;
    totalOwned = owned;
    isCollectionMode = collectionMode;
    SetCardId(card);
    SetMaxInDeck(RarityHelper::GetMaxCopies(rarity));
    SetCraftCost(collectionMode && owned <= 0 ? RarityHelper::GetCraftCost(rarity) : 0);
    UpdateDeckCount(inDeck);
    SetActive(true);
}

void CollectionCardSlot::UpdateDeckCount(int inDeck) {
    SetInDeckCount(inDeck);
    SetAvailableCount(std::max(0, totalOwned - inDeck));
    SetExhausted(!isCollectionMode && !CanAdd());
}

void CollectionCardSlot::Clear() {
    SetActive(false);
    SetCardId(0);
}

void CollectionCardSlot::HandleTap() {
    if (!isCollectionMode) {
        if (!CanAdd()) return;
        Punch();
        OnClicked(cardId);
    } else if (totalOwned <= 0) {
        Punch();
        OnCraftRequested(cardId);
    }
}

void CollectionCardSlot::Punch() {
    punch.Complete();
    punch = Tween::Punch(Self().Scale(), clickPunchScale - 1, clickPunchDuration, 1, 0.5f);
}

} // namespace tessivar
