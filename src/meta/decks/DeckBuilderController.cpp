/*
 * Runs the deck editing screen: Awake subscribes handlers to the widgets and panels, and opening a
 * deck builds the draft that later edits change. After an edit the handlers redraw what it
 * touched, through RefreshDeckInfoUI for the deck's side and through RefreshCollection or a single
 * card for the grid. Owned cards and dust come from UserDataManager, whose update events redraw
 * the wallet and the grid. Saving sends a copy of the draft, and the draft is marked saved only if
 * the same deck is still open when the answer arrives.
 */
#include "meta/decks/DeckBuilderController.h"

#include <ranges>

#include "backend/player/UserDataManager.h"
#include "backend/progress/AchievementManager.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "content/text/Loc.h"
#include "meta/collection/BulkDisenchantPanel.h"
#include "meta/collection/CardDetailPanel.h"
#include "meta/collection/CollectionPaginationView.h"
#include "meta/collection/FilterPanelController.h"
#include "meta/decks/DeckCode.h"
#include "meta/decks/DeckListView.h"
#include "meta/decks/DeckPanelExpander.h"
#include "meta/decks/StatusLine.h"
#include "meta/decks/TextPrompt.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Text.h"
#include "ui/widgets/Clipboard.h"

namespace tessivar {
namespace {

int GetOwnedCount(int cardId) {
    return UserDataManager::Instance().GetOwnedCardCount(cardId);
}

void LogOwnedCards() {
    constexpr int mostListed = 10;
    const auto* collection = UserDataManager::Instance().Collection();
    if (!collection) return;
    const CardCounts owned = collection->OwnedCards();
    Log::Info("[DeckBuilder] DEBUG: Inventory has {0} card types:", owned.size());
    for (int listed = 0; const auto& [cardId, copies] : owned) {
        // The counter is compared before it grows, so the loop stops at the eleventh entry. With
        // 12 card types, ten are listed and the closing line says 2 more.
        if (listed++ == mostListed) break;
        Log::Info("  - CardId '{0}' x{1}", cardId, copies);
    }
    if (std::ssize(owned) > mostListed) Log::Info("  ... and {0} more", std::ssize(owned) - mostListed);
}

} // namespace

void DeckBuilderController::Awake() {
    WireCollection();
    WireDeck();
    WireCrafting();
}

void DeckBuilderController::WireCollection() {
    filterPanel->OnFilterChanged.Subscribe(*this, &DeckBuilderController::OnFilterChanged);
    searchInput.OnValueChanged(*this, [this](const std::string& text) { OnSearchChanged(text); });
    resetFilterButton.OnClick(*this, &DeckBuilderController::OnResetFilterClicked);
    collectionModeButton.OnClick(*this, &DeckBuilderController::OnCollectionModeToggle);
    collectionView->OnCardClicked.Subscribe(*this, &DeckBuilderController::OnCollectionCardClicked);
}

void DeckBuilderController::WireDeck() {
    deckListView->OnCardClicked.Subscribe(*this, &DeckBuilderController::OnDeckCardClicked);
    deckExpander->OnExpandStateChanged.Subscribe(*this, &DeckBuilderController::OnDeckExpandStateChanged);
    backButton.OnClick(*this, &DeckBuilderController::OnBackClicked);
    saveButton.OnClick(*this, &DeckBuilderController::OnSaveClicked);
    clearDeckButton.OnClick(*this, &DeckBuilderController::ClearDeck);
    deckNameButton.OnClick(*this, &DeckBuilderController::OpenRenamePanel);
    renamePanel->OnConfirmed.Subscribe(*this, &DeckBuilderController::OnRenameConfirm);
    if (renamePanel) renamePanel->recheck = &DeckDraft::CheckName;
    importButton.OnClick(*this, &DeckBuilderController::OnImportClicked);
    importPanel->OnConfirmed.Subscribe(*this, &DeckBuilderController::OnImportConfirm);
    exportButton.OnClick(*this, &DeckBuilderController::OnExportClicked);
}

void DeckBuilderController::WireCrafting() {
    // A craft request and a long press open the same panel. The owned count is read when the event
    // arrives, so it includes whatever was crafted or disenchanted since the wiring.
    const auto showDetail = [this](int cardId) {
        if (!cardDetailPanel) return Log::Warning("[DeckBuilder] CardDetailPanel not assigned");
        cardDetailPanel->Show(cardId, GetOwnedCount(cardId));
    };
    collectionView->OnCraftRequested.Subscribe(*this, showDetail);
    collectionView->OnCardLongPressed.Subscribe(*this, showDetail);
    cardDetailPanel->OnCardCrafted.Subscribe(*this, &DeckBuilderController::OnDetailPanelCrafted);
    cardDetailPanel->OnCardDisenchanted.Subscribe(*this, &DeckBuilderController::OnDetailPanelDisenchanted);
    disenchantAllButton.OnClick(*this, &DeckBuilderController::OnDisenchantAllClicked);
    bulkDisenchantPanel->OnDisenchanted.Subscribe(*this, &DeckBuilderController::OnBulkDisenchantCompleted);
    // The wallet and the counts follow the records, also through an exchange that did not go through after
    // reading back what another device had changed.
    if (auto* player = UserDataManager::Find()) {
        // A profile change redraws only the wallet, which leaves the grid on its page. A
        // collection change redraws the grid, and RefreshCollection updates the wallet as well.
        player->OnProfileUpdated.Subscribe(*this, [this] { RefreshWallet(); });
        player->OnCollectionUpdated.Subscribe(*this, [this] { RefreshCollection(); });
    }
}

void DeckBuilderController::OpenForEdit(const DeckData& deck) {
    LoadDeckInternal(deck, false);
    SetStatus(Loc::Format("deck.status.editing", deck.name));
}

Task<> DeckBuilderController::OpenForNewDeck() {
    loadingPanel.SetActive(true);
    auto creation = UserDataManager::Instance().CreateDeckAsync(std::string(NewDeckName));
    const auto deck = co_await creation;
    // The draft is replaced only once the new deck exists. On failure just the status changes, and
    // the loading panel is hidden either way.
    if (deck) LoadDeckInternal(*deck, true);
    SetStatus(Loc::Get(deck ? "deck.status.editing_new" : "deck.status.create_failed"));
    loadingPanel.SetActive(false);
}

void DeckBuilderController::LoadDeckInternal(const DeckData& deck, bool isNew) {
    // Comes first because the count callback and the refreshes below all read the draft.
    draft.emplace(deck);
    titleText.SetKey(isNew ? "deck.title.new" : "deck.title.edit");
    deckExpander->Collapse();
    // The callback looks the draft up at each call instead of holding the deck, so the grid's
    // counts follow edits and also a deck opened later.
    collectionView->Initialize(GetOwnedCount, [this](int cardId) { return GetDeckCardCount(cardId); });
    filterPanel->ResetFilterState();
    Log::Info("[DeckBuilder] Filter reset requested");
    RefreshAvailableCards();
    // Missing rows belong to an import into the previous deck, so they go before the new deck's
    // rows are shown.
    deckListView->ClearMissingCards();
    RefreshDeckInfoUI();
    if (enableDebugLog) LogOwnedCards();
    Log::Info("[DeckBuilder] Loaded deck: {0} ({1})", deck.name, CardCountText(deck));
}

void DeckBuilderController::RefreshAvailableCards() {
    if (!draft) return;
    const auto* collection = UserDataManager::Instance().Collection();
    // Every count the screen shows comes from the collection, so its absence is worth a warning each time.
    if (!collection) Log::Warning("[DeckBuilder] Collection is NULL! No cards will be shown.");
    // Without a collection the draft is given an empty set of owned cards, so it doesn't keep
    // availability from an earlier refresh.
    draft->RefreshAvailableCards(collection ? collection->OwnedCards() : CardCounts{});
}

int DeckBuilderController::GetDeckCardCount(int cardId) const {
    return draft ? draft->Deck().GetCardCount(cardId) : 0;
}

void DeckBuilderController::RefreshUI() {
    RefreshDeckInfoUI();
    RefreshCollection();
}

// Reads the draft without a check, so a caller must make sure that a deck is open. The save button
// follows IsDirty here and nowhere else, which is why edits and a completed save both have to end
// in this call.
void DeckBuilderController::RefreshDeckInfoUI() {
    const auto& deck = draft->Deck();
    deckNameButton.SetText(deck.name);
    cardCountText.SetText(CardCountText(deck));
    SetDeckIsValid(deck.IsValidForCurrentMode());
    saveButton.SetInteractable(draft->IsDirty());
    deckListView->SetDeck(deck);
}

// Does not touch the draft, so the collection event can call it before any deck is open. The
// filter and the search text are read afresh from their widgets.
void DeckBuilderController::RefreshCollection() {
    collectionView->ApplyFilter(filterPanel->CurrentFilter(), searchInput.Value());
    // The label names the view a press leads to: while all cards are shown, it offers the
    // collection.
    collectionModeButton.SetText(Loc::Get(filterPanel->IsShowAllCards() ? "deck.collection" : "deck.codex"));
    RefreshWallet();
}

void DeckBuilderController::RefreshWallet() {
    const auto& player = UserDataManager::Instance();
    // Before a profile is there, the dust reads 0.
    dustText.SetText(std::to_string(player.Profile() ? player.Profile()->dust : 0));
    const auto extras = player.PreviewDisenchantAllExtras();
    // One preview drives both the button's state and its label, so they agree: with a count of 0
    // the button is disabled and shows the plain text without an amount.
    disenchantAllButton.SetInteractable(extras.count > 0);
    disenchantAllButton.SetText(extras.count > 0 ? Loc::Format("deck.bulk.btn_with_dust", extras.dust)
                                                 : Loc::Get("deck.bulk.btn"));
}

// The grid reads the filter from the panel and the text from the field, so both only ask it to redraw.
void DeckBuilderController::OnFilterChanged(const FilterState& /*filter*/) {
    RefreshCollection();
}

void DeckBuilderController::OnSearchChanged(const std::string& /*text*/) {
    RefreshCollection();
}

Task<> DeckBuilderController::OnSaveClicked() {
    return SaveCurrentDeck();
}

bool DeckBuilderController::AddCardToDeck(int cardId) {
    if (!draft) return false;
    // A refusal is an optional message, so a value here means that the card was not added. The
    // player sees the reason, and the deck's side needs no redraw.
    if (const auto refusal = draft->Add(cardId)) {
        SetStatus(*refusal);
        return false;
    }
    RefreshDeckInfoUI();
    return true;
}

bool DeckBuilderController::RemoveCardFromDeck(int cardId) {
    if (!draft || !draft->Remove(cardId)) return false;
    RefreshDeckInfoUI();
    return true;
}

void DeckBuilderController::OnCollectionCardClicked(int cardId) {
    if (!AddCardToDeck(cardId)) return;
    AudioManager::Play(SFXType::CardDraw);
    // AddCardToDeck has already rebuilt the deck list, so the row to reveal exists even for a
    // first copy.
    deckListView->Reveal(cardId);
    // Only this card's cell is refreshed. RefreshCollection would send the player back to the
    // first page after each card added.
    collectionView->RefreshCard(cardId);
}

void DeckBuilderController::OnDeckCardClicked(int cardId) {
    if (RemoveCardFromDeck(cardId)) collectionView->RefreshCard(cardId);
}

void DeckBuilderController::OnDeckExpandStateChanged(bool expanded) {
    if (expanded) filterPanel->CloseAllPanels();
    Log::Info("[DeckBuilder] Deck panel expanded: {0}", expanded);
}

void DeckBuilderController::ClearDeck() {
    if (!draft) return;
    draft->Clear();
    deckListView->ClearMissingCards();
    // Runs after Clear, so that the copies that were in the deck count as available again, and
    // before RefreshUI draws the grid.
    RefreshAvailableCards();
    RefreshUI();
    SetStatus(Loc::Get("deck.status.cleared"));
}

void DeckBuilderController::DiscardChanges() {
    if (draft) draft->Revert();
}

void DeckBuilderController::OpenRenamePanel() {
    if (!draft) return;
    // Set before the panel opens, so the current name is shown with the deck's limit already in
    // force.
    renamePanel->inputField.SetCharacterLimit(DeckDraft::DECK_NAME_MAX);
    renamePanel->Open(draft->Deck().name);
}

void DeckBuilderController::OnRenameConfirm(const std::string& name) {
    // A refused name keeps the panel open with the reason in it, and the player can correct the
    // text instead of typing it again.
    if (const auto refusal = draft->Rename(name)) {
        renamePanel->ShowError(*refusal);
        return Log::Info("[DeckBuilder] Rename error: {0}", *refusal);
    }
    RefreshDeckInfoUI();
    // The name is read back from the draft, so the message shows what was stored.
    SetStatus(Loc::Format("deck.rename.success", draft->Deck().name));
    renamePanel->SetActive(false);
}

std::optional<std::string> DeckBuilderController::ExportDeckCode() const {
    if (!draft || draft->Deck().cards.empty()) return std::nullopt;
    return EncodeDeck(draft->Deck());
}

void DeckBuilderController::OnExportClicked() {
    const auto code = ExportDeckCode();
    if (!code) return SetStatus(Loc::Get("deck.code.nothing_export"));
    Clipboard::SetText(*code);
    SetStatus(Loc::Get("deck.code.copied"));
    Log::Info("[DeckBuilder] Exported: {0}", *code);
}

// Works in two stages: the code is decoded and its copy counts are checked first, and only then
// does the draft change. A bad code or a single bad count therefore refuses the whole import,
// while unowned or unknown cards don't stop the rest and are reported in the result.
DeckImport DeckBuilderController::ImportDeckCode(std::string_view code) {
    if (!draft) return {};
    const auto stacks = DecodeDeckCode(code);
    if (stacks.empty()) {
        SetStatus(Loc::Get("deck.code.invalid"));
        return {};
    }
    if (const auto refusal = CheckCopyCounts(stacks)) {
        SetStatus(*refusal);
        return {};
    }
    auto result = draft->Import(stacks);
    // Handed over even when nothing is missing, so that rows from an earlier import are replaced.
    // The status below asks the list, so this has to come first.
    deckListView->SetMissingCards(result.missing);
    RefreshUI();
    std::string status;
    if (deckListView->HasMissingCards()) {
        const int missing = deckListView->MissingCardCount();
        status = Loc::Format("deck.code.imported_partly", result.added, missing);
        Log::Info("[DeckBuilder] Import: {0} added, {1} missing", result.added, missing);
    } else {
        status = Loc::Format("deck.code.imported", result.added);
        Log::Info("[DeckBuilder] Import: {0} added, all owned", result.added);
    }
    const auto leftOut = DescribeLeftOut(result);
    // Cards that were left out as unknown are added to the same message, since a second SetStatus
    // would replace the first.
    SetStatus(leftOut.empty() ? status : status + "  ·  " + leftOut);
    return result;
}

void DeckBuilderController::OnImportClicked() {
    importPanel->Open("");
}

void DeckBuilderController::OnImportConfirm(const std::string& code) {
    if (IsBlank(code))
        SetStatus(Loc::Get("deck.code.empty"));
    else
        ImportDeckCode(code);
    // The panel closes for a blank or refused code too; the reason is on the status line.
    importPanel->SetActive(false);
}

Task<> DeckBuilderController::SaveCurrentDeck() {
    if (!draft) co_return;
    // A copy, because the player can edit the draft or open another deck while the save is
    // awaited. What is marked as saved and announced below is then exactly what was sent.
    const DeckData deck = draft->Deck();
    loadingPanel.SetActive(true);
    auto saving = UserDataManager::Instance().SaveDeckAsync(deck);
    const bool saved = co_await saving;
    loadingPanel.SetActive(false);
    if (auto* achievements = AchievementManager::Find()) achievements->OnDeckEdited();

    SetStatus(Loc::Get(saved ? "deck.status.saved" : "deck.status.save_failed"));
    if (!saved) co_return;
    // Another deck may have been opened during the wait, and it must not be marked as saved by
    // this answer. OnDeckSaved is still raised, because the first deck was stored.
    if (draft && draft->Deck().id == deck.id) {
        draft->MarkSaved(deck);
        RefreshDeckInfoUI();
    }
    OnDeckSaved(deck);
}

void DeckBuilderController::OnDestroy() {
    // HasUnsavedChanges is false without a draft, so the draft is only read when there is one.
    // Find may give null, and then nothing is saved.
    if (auto* data = UserDataManager::Find(); data && HasUnsavedChanges()) data->SaveDeckAsync(draft->Deck());
}

Task<> DeckBuilderController::OnBackClicked() {
    filterPanel->CloseAllPanels();
    renamePanel->SetActive(false);
    deckExpander->CollapseImmediate();
    if (HasUnsavedChanges()) co_await SaveCurrentDeck();
    // Asked again after the save, since a successful one has marked the draft as saved. The flag
    // is false when there was nothing to save.
    OnExitRequested(HasUnsavedChanges());
}

void DeckBuilderController::OnResetFilterClicked() {
    // Cleared without notifying, so the emptied field causes no redraw of its own, and before the
    // filter is reset, so a refresh that follows reads no old text.
    searchInput.SetValueWithoutNotify("");
    filterPanel->ResetFilter();
}

void DeckBuilderController::OnCollectionModeToggle() {
    filterPanel->ToggleShowAllCards();
}

void DeckBuilderController::OnDisenchantAllClicked() {
    if (!UserDataManager::Instance().Collection()) return;
    const auto preview = UserDataManager::Instance().PreviewDisenchantAllExtrasDetailed();
    if (!preview.HasExtras())
        SetStatus(Loc::Get("deck.bulk.nothing"));
    else if (!bulkDisenchantPanel)
        Log::Warning("[DeckBuilder] BulkDisenchantPanel not assigned");
    else
        bulkDisenchantPanel->Show(preview);
}

void DeckBuilderController::OnBulkDisenchantCompleted(int count, int dust) {
    // The owned counts have changed, so the draft's available copies are recomputed before the
    // grid is redrawn. The two detail panel handlers below keep the same order.
    RefreshAvailableCards();
    RefreshCollection();
    SetStatus(Loc::Format("deck.bulk.result", count, dust));
}

void DeckBuilderController::OnDetailPanelCrafted(int cardId) {
    RefreshAvailableCards();
    RefreshCollection();
    SetStatus(Loc::Format("deck.craft.done", CardContent::Get(cardId).LocalizedName()));
}

void DeckBuilderController::OnDetailPanelDisenchanted(int cardId) {
    RefreshAvailableCards();
    RefreshCollection();
    SetStatus(Loc::Format("deck.disenchant.done", CardContent::Get(cardId).LocalizedName()));
}

void DeckBuilderController::SetStatus(const std::string& message) {
    status->SetStatus(message);
}

} // namespace tessivar
