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

void CollectionCardSlot::SetupFromSO(int card, Copies copies, bool collectionMode) {
    const auto [inDeck, owned] = copies;
    isCollectionMode = collectionMode;
    Setup(card, {.available = std::max(0, owned - inDeck), .inDeck = inDeck, .owned = owned});
}

void CollectionCardSlot::Setup(int card, Counts counts) {
    const Rarity rarity = CardContent::Get(card).rarity;
    totalOwned = counts.owned;
    SetCardId(card);
    SetMaxInDeck(RarityHelper::GetMaxCopies(rarity));
    SetCraftCost(isCollectionMode && counts.owned <= 0 ? RarityHelper::GetCraftCost(rarity) : 0);
    ShowCounts(counts.available, counts.inDeck);
    SetActive(true);
}

void CollectionCardSlot::UpdateCount(Counts counts) {
    totalOwned = counts.available + counts.inDeck;
    ShowCounts(counts.available, counts.inDeck);
}

void CollectionCardSlot::UpdateDeckCount(int inDeck) {
    ShowCounts(std::max(0, totalOwned - inDeck), inDeck);
}

void CollectionCardSlot::ShowCounts(int available, int inDeck) {
    SetInDeckCount(inDeck);
    SetAvailableCount(available);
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
