#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class PointerArea;

// One card of the collection's grid. In deck mode a tap asks for a copy; in collection mode a tap on a card
// that is not owned asks to craft it.
class CollectionCardSlot : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float LongPressThreshold = 0.4f;

    SCENE_REF(Link<PointerArea>, touchArea);
    SCENE_SETTING(float, clickPunchScale) = 0.9f;
    SCENE_SETTING(float, clickPunchDuration) = 0.1f;

    SCENE_VALUE(int, cardId, SetCardId);
    // The copies that are owned and not in the deck.
    SCENE_VALUE(int, availableCount, SetAvailableCount);
    SCENE_VALUE(int, inDeckCount, SetInDeckCount);
    SCENE_VALUE(int, maxInDeck, SetMaxInDeck);
    // In deck mode, no further copy can be added.
    SCENE_VALUE(bool, exhausted, SetExhausted);
    // Above 0 for a card that is not owned, in collection mode.
    SCENE_VALUE(int, craftCost, SetCraftCost);
    // Every picture of the card, front and back, is drawn in grey.
    SCENE_VALUE(bool, grayscale, SetGrayscale);

    // Only for a card that can be added.
    Event<int> OnClicked;
    Event<int> OnCraftRequested;
    Event<int> OnLongPressed;

    struct Copies {
        int inDeck = 0;
        int owned = 0;
    };
    // What the grid calls: the copies free for the deck follow from the owned ones.
    void SetupFromSO(int card, Copies copies, bool collectionMode);
    struct Counts {
        int available = 0;
        int inDeck = 0;
        int owned = 0;
    };
    // The counts as given, in the mode the slot is in.
    void Setup(int card, Counts counts);
    // The counts and the state only. `owned` is not read: the free copies and those in the deck add up to it.
    void UpdateCount(Counts counts);
    void UpdateDeckCount(int inDeck);
    // Empties and hides the slot.
    void Clear();

    bool IsEmpty() const { return cardDefId == 0; }
    int GetMaxInDeck() const;
    bool CanAdd() const {
        return !IsEmpty() && !isCollectionMode && isOwned && available > 0 && inDeck < GetMaxInDeck();
    }

private:
    void Awake() override;
    void HandleTap();
    void Punch();
    // A full redraw: the card, then its counts, its state and its mode.
    void RefreshCardDisplay();
    // The copies behind the card, their badge and the copies in the deck.
    void RefreshCountDisplay();
    // In deck mode, whether another copy can be added.
    void RefreshStateDisplay();
    // In collection mode, a card that is not owned is grey and shows its crafting price.
    void RefreshCollectionModeDisplay();

    // What the slot shows; the scene values above are drawn from these.
    int cardDefId = 0;
    int available = 0;
    int inDeck = 0;
    int totalOwned = 0;
    bool isCollectionMode = false;
    bool isOwned = true;
    Tween punch;
};

} // namespace tessivar
