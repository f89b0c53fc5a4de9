/*
 * Keeps one card's counts and mode in plain fields and draws the slot's scene values from them.
 * `SetupFromSO` and `Setup` replace the card and redraw all of it, while the two update methods
 * change counts only. Input arrives from the touch area and leaves as events that carry the card's
 * identifier. A tap changes no count here, so the slot shows a new one only after an update or a
 * setup.
 */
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
        if (IsEmpty()) return;
        Application::Vibrate();
        OnLongPressed(cardDefId);
    });
}

int CollectionCardSlot::GetMaxInDeck() const {
    return RarityHelper::GetMaxCopies(CardContent::Get(cardDefId).rarity);
}

void CollectionCardSlot::SetupFromSO(int card, Copies copies, bool collectionMode) {
    if (card == 0) return Clear();
    const auto [inDeckCopies, owned] = copies;
    // Set before `Setup`, whose redraw reads the mode.
    isCollectionMode = collectionMode;
    // With 3 owned and 2 in the deck, 1 is available; with 1 owned and 2 in the deck, -1 is held
    // at 0.
    Setup(card, {.available = std::max(0, owned - inDeckCopies), .inDeck = inDeckCopies, .owned = owned});
}

void CollectionCardSlot::Setup(int card, Counts counts) {
    cardDefId = card;
    available = counts.available;
    inDeck = counts.inDeck;
    totalOwned = counts.owned;
    isOwned = counts.owned > 0;
    RefreshCardDisplay();
    SetActive(true);
}

void CollectionCardSlot::UpdateCount(Counts counts) {
    available = counts.available;
    inDeck = counts.inDeck;
    // Kept up to date because `UpdateDeckCount` derives the available copies from it.
    totalOwned = counts.available + counts.inDeck;
    RefreshCountDisplay();
    RefreshStateDisplay();
}

void CollectionCardSlot::UpdateDeckCount(int inDeckCopies) {
    inDeck = inDeckCopies;
    available = std::max(0, totalOwned - inDeckCopies);
    RefreshCountDisplay();
    RefreshStateDisplay();
}

void CollectionCardSlot::RefreshCardDisplay() {
    SetGrayscale(false);
    SetCardId(cardDefId);
    SetMaxInDeck(GetMaxInDeck());
    RefreshCountDisplay();
    RefreshStateDisplay();
    // Must come last: for a craftable card it replaces the available count drawn just before with
    // 0.
    RefreshCollectionModeDisplay();
}

void CollectionCardSlot::RefreshCountDisplay() {
    SetAvailableCount(available);
    SetInDeckCount(inDeck);
}

void CollectionCardSlot::RefreshStateDisplay() {
    // `CanAdd` is false throughout collection mode, so without the mode check every card there
    // would look exhausted.
    SetExhausted(!isCollectionMode && !CanAdd());
}

void CollectionCardSlot::RefreshCollectionModeDisplay() {
    const bool craftable = isCollectionMode && !isOwned;
    SetGrayscale(craftable);
    SetCraftCost(craftable ? RarityHelper::GetCraftCost(CardContent::Get(cardDefId).rarity) : 0);
    // The copies behind it and their badge make no sense for a card that is not owned.
    if (craftable) SetAvailableCount(0);
}

void CollectionCardSlot::Clear() {
    cardDefId = 0;
    available = inDeck = totalOwned = 0;
    isCollectionMode = false;
    isOwned = true;
    SetGrayscale(false);
    SetCraftCost(0);
    SetActive(false);
    SetCardId(0);
}

void CollectionCardSlot::HandleTap() {
    if (IsEmpty()) return;
    if (!isCollectionMode) {
        if (!CanAdd()) return;
        Punch();
        OnClicked(cardDefId);
    } else if (!isOwned) {
        Punch();
        OnCraftRequested(cardDefId);
    }
}

void CollectionCardSlot::Punch() {
    punch.Complete();
    // The default scale of 0.9 gives a strength of -0.1, a punch inwards.
    punch = Tween::Punch(Self().Scale(), clickPunchScale - 1, clickPunchDuration, 1, 0.5f);
}

} // namespace tessivar
