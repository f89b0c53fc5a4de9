#pragma once

#include "meta/decks/DeckDraft.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BulkDisenchantPanel;
class CardDetailPanel;
class CollectionPaginationView;
class DeckListView;
class DeckPanelExpander;
class FilterPanelController;
struct FilterState;
class StatusLine;
class TextPrompt;

// The screen on which one deck is edited, and from which cards are crafted and disenchanted. The rules of
// editing are `DeckDraft`'s. Until a deck is opened, every edit does nothing.
class DeckBuilderController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<CollectionPaginationView>, collectionView);
    SCENE_REF(Link<FilterPanelController>, filterPanel);
    SCENE_REF(TextField, searchInput);
    SCENE_REF(Button, resetFilterButton);
    SCENE_REF(Button, collectionModeButton);

    SCENE_REF(Link<DeckListView>, deckListView);
    SCENE_REF(Link<DeckPanelExpander>, deckExpander);
    SCENE_REF(Label, titleText);
    SCENE_REF(Button, deckNameButton);
    SCENE_REF(Label, cardCountText);
    SCENE_REF(Button, backButton);
    SCENE_REF(Button, saveButton);
    SCENE_REF(Button, clearDeckButton);
    SCENE_REF(Button, importButton);
    SCENE_REF(Button, exportButton);
    SCENE_REF(Link<TextPrompt>, renamePanel);
    SCENE_REF(Link<TextPrompt>, importPanel);

    SCENE_REF(Label, dustText);
    SCENE_REF(Button, disenchantAllButton);
    SCENE_REF(Link<CardDetailPanel>, cardDetailPanel);
    SCENE_REF(Link<BulkDisenchantPanel>, bulkDisenchantPanel);

    SCENE_REF(Link<StatusLine>, status);
    SCENE_REF(Widget, loadingPanel);
    // Lists the first owned cards in the log when a deck is opened.
    SCENE_SETTING(bool, enableDebugLog) = true;
    // The deck has the size that the current mode asks for.
    SCENE_VALUE(bool, deckIsValid, SetDeckIsValid);

    // Back saves first, so true, for unsaved changes, means that the save failed.
    Event<bool> OnExitRequested;
    Event<const DeckData&> OnDeckSaved;

    // The name of a deck this screen creates, the same in every language; the player renames it.
    static constexpr std::string_view NewDeckName = "New Deck";

    void OpenForEdit(const DeckData& deck);
    // A failed creation leaves the open deck as it was.
    Task<> OpenForNewDeck();
    const DeckData* GetCurrentDeck() const { return draft ? &draft->Deck() : nullptr; }
    bool HasUnsavedChanges() const { return draft && draft->IsDirty(); }
    // Stores the deck, whatever its size.
    Task<> SaveCurrentDeck();
    void DiscardChanges();

    bool AddCardToDeck(int cardId);
    bool RemoveCardFromDeck(int cardId);
    void ClearDeck();
    void OpenRenamePanel();

    // Nothing for an empty deck.
    std::optional<std::string> ExportDeckCode() const;
    // A malformed code leaves the deck as it is.
    DeckImport ImportDeckCode(std::string_view code);

    // The status line, and the information log beside it; the two are one.
    void SetStatus(const std::string& message);
    void ShowStatus(const std::string& message) { SetStatus(message); }

private:
    void Awake() override;
    // A game that ends while a deck is open keeps its changes, as Back would have.
    void OnDestroy() override;
    void WireCollection();
    void WireDeck();
    void WireCrafting();

    void LoadDeckInternal(const DeckData& deck, bool isNew);
    int GetDeckCardCount(int cardId) const;
    void RefreshUI();
    // The copies of each card that are owned and not in the deck.
    void RefreshAvailableCards();
    // The deck's side of the screen: its name, its count and its rows.
    void RefreshDeckInfoUI();
    // The collection's side: the grid, from its first page, the dust and the surplus.
    void RefreshCollection();
    // The dust, and what the extras would bring.
    void RefreshWallet();

    void OnFilterChanged(const FilterState& filter);
    void OnSearchChanged(const std::string& text);
    void OnCollectionCardClicked(int cardId);
    void OnResetFilterClicked();
    void OnCollectionModeToggle();

    void OnDeckCardClicked(int cardId);
    void OnDeckExpandStateChanged(bool expanded);
    void OnRenameConfirm(const std::string& name);
    void OnImportClicked();
    void OnImportConfirm(const std::string& code);
    void OnExportClicked();
    Task<> OnSaveClicked();
    Task<> OnBackClicked();

    void OnDisenchantAllClicked();
    void OnBulkDisenchantCompleted(int count, int dust);
    void OnDetailPanelCrafted(int cardId);
    void OnDetailPanelDisenchanted(int cardId);

    std::optional<DeckDraft> draft;
};

} // namespace tessivar
