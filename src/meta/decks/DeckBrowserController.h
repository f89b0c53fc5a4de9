#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class DeckBrowserItemView;
class DeckListView;
class StatusLine;
struct DeckData;

// The player's decks in a fixed set of slots, with a preview of the selected one. A tap on an empty slot
// creates a deck.
class DeckBrowserController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, slotContainer);
    SCENE_TEMPLATE(DeckBrowserItemView, slotTemplate);
    SCENE_REF(Widget, previewPanel);
    SCENE_REF(Label, previewNameText);
    SCENE_REF(Label, previewCountText);
    // Says why the deck cannot be played.
    SCENE_REF(Label, previewInvalidText);
    SCENE_REF(Link<DeckListView>, previewList);
    SCENE_REF(Label, modeText);
    SCENE_REF(Button, editButton);
    SCENE_REF(Button, deleteButton);
    SCENE_REF(Button, playButton);
    SCENE_REF(Button, backButton);
    SCENE_REF(Widget, loadingIndicator);
    SCENE_REF(Link<StatusLine>, status);
    SCENE_SETTING(int, maxDecks) = 7;
    // For how long after a deletion a press counts as the second half of a double tap.
    SCENE_SETTING(float, doubleTapSeconds) = 0.35f;

    // Just before the edit request for a deck that was created here.
    Event<> OnNewDeckRequested;
    Event<const DeckData&> OnEditDeckRequested;
    // Only for a deck that is full for the current mode.
    Event<const DeckData&> OnPlayRequested;
    Event<const DeckData&> OnDeckSelectionChanged;
    Event<> OnBackRequested;

    // Selects the profile's deck, or else the first.
    void RefreshDeckList();
    // Null without decks; valid until the player's decks change.
    const DeckData* GetSelectedDeck() const;
    // Does not ask first.
    Task<> DeleteSelectedDeckAsync();

private:
    void Awake() override;
    void OnEnable() override;

    void CreateSlots();
    void OnSlotClicked(std::size_t index);
    void Select(const DeckData& deck);
    void ShowSelection();
    void StoreSelection();
    Task<> CreateDeckAsync();
    void OnEditClicked();
    void OnPlayClicked();
    void OnBackClicked();

    std::vector<DeckBrowserItemView*> deckSlots;
    bool isSelectionUnsaved = false;
    bool isCreatingDeck = false;
    bool isDeletingDeck = false;
};

} // namespace tessivar
