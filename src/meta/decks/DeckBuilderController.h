#pragma once

#include "meta/decks/DeckDraft.h"
#include "platform/ui/scene/SceneComponent.h"

namespace tessivar {

class BulkDisenchantPanel;
class CardDetailPanel;
class CollectionPaginationView;
class DeckListView;
class DeckPanelExpander;
class FilterPanelController;
class StatusLine;
class TextPrompt;

/// The screen on which one deck is edited, and from which cards are crafted and disenchanted. The rules of
/// editing are `DeckDraft`'s. Until a deck is opened, every edit does nothing.
class DeckBuilderController : public SceneComponent {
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
    /// The deck has the size that the current mode asks for.
    SCENE_VALUE(bool, deckIsValid, SetDeckIsValid);

    /// With whether there are unsaved changes, which after the save on the way out means that it failed.
    Event<bool> OnExitRequested;
    Event<const DeckData&> OnDeckSaved;

    void OpenForEdit(const DeckData& deck);
    Task<> OpenForNewDeck();
    const DeckData* GetCurrentDeck() const { return draft ? &draft->Deck() : nullptr; }
    bool HasUnsavedChanges() const { return draft && draft->IsDirty(); }
    /// Stores the deck, whatever its size.
    Task<> SaveCurrentDeck();
    void DiscardChanges();

    bool AddCardToDeck(int cardId);
    bool RemoveCardFromDeck(int cardId);
    void ClearDeck();
    void OpenRenamePanel();

    /// Nothing for an empty deck.
    std::optional<std::string> ExportDeckCode() const;
    /// A malformed code leaves the deck as it is.
    DeckImport ImportDeckCode(std::string_view code);

private:
    void Awake() override;
    void WireCollection();
    void WireDeck();
    void WireCrafting();

    void LoadDeck(const DeckData& deck, bool isNew);
    void RefreshDeck();
    void RefreshCollection();

    void OnRenameConfirm(const std::string& name);
    void OnImportConfirm(const std::string& code);
    void OnExportClicked();
    Task<> OnBackClicked();
    void OnResetFilterClicked();
    void OnDisenchantAllClicked();
    void OnCollectionChanged(const std::string& message);
    void SetStatus(const std::string& message);

    std::optional<DeckDraft> draft;
};

} // namespace tessivar
