/*
 * Shows the player's decks in a fixed row of slots, with a preview of the selected one, and starts
 * creating, deleting, editing and playing. The decks and the selection belong to
 * `UserDataManager`; this class keeps only the slots and a few flags. `RefreshDeckList` refills
 * the slots and then settles the selection, and `ShowSelection` draws everything that depends on
 * it. Choosing a deck only marks the selection as unsaved, and the buttons that lead away save it
 * through `StoreSelection`.
 */
#include "meta/decks/DeckBrowserController.h"

#include "backend/player/UserDataManager.h"
#include "content/cards/CardContent.h"
#include "content/text/Loc.h"
#include "meta/decks/DeckBrowserItemView.h"
#include "meta/decks/DeckContents.h"
#include "meta/decks/DeckListView.h"
#include "meta/decks/StatusLine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

std::string ModeName() {
    return Loc::Get(SpeedModeConfig::IsEnabled() ? "deck.mode.speed" : "deck.mode.normal");
}

std::string WrongSizeText(int cardCount) {
    return Loc::Format("deck.browser.wrong_size", cardCount, MaxDeckSize(), ModeName());
}

void LogPreview(const DeckData& deck) {
    if (deck.cards.empty()) return Log::Info("[DeckPreview] No cards to display");
    const auto stacks = SortedStacks(CountCopies(deck.cards), NameOrder::CharacterCodes);
    Log::Info("[DeckPreview] Refresh: {0}, {1} groups, {2} cards", deck.name, stacks.size(),
              deck.CardCount());
    for (std::size_t row = 0; row < stacks.size(); ++row) {
        const auto& card = CardContent::Get(stacks[row].cardId);
        Log::Info("[DeckPreview]   [{0}] cost={1} {2} x{3}", row, card.cost, card.LocalizedName(),
                  stacks[row].count);
    }
}

} // namespace

void DeckBrowserController::Awake() {
    editButton.OnClick(*this, &DeckBrowserController::OnEditClicked);
    deleteButton.OnClick(*this, &DeckBrowserController::DeleteSelectedDeckAsync);
    playButton.OnClick(*this, &DeckBrowserController::OnPlayClicked);
    backButton.OnClick(*this, &DeckBrowserController::OnBackClicked);
}

void DeckBrowserController::OnEnable() {
    auto& player = UserDataManager::Instance();
    loadingIndicator.SetActive(!player.IsLoaded());
    player.OnDataLoaded.Subscribe(WhileEnabled(), [this] {
        RefreshDeckList();
        loadingIndicator.SetActive(false);
    });
    // Draws what is there already; if the data is still loading, the subscription above draws the
    // list again once it arrives.
    RefreshDeckList();
}

void DeckBrowserController::CreateSlots() {
    // Runs to the end only on the first refresh; later ones find all the slots in place. Each slot
    // keeps its index, not a deck, because the deck behind an index changes when one is deleted.
    while (std::ssize(deckSlots) < maxDecks) {
        const auto index = deckSlots.size();
        auto* slot = deckSlots.emplace_back(slotTemplate.Instantiate(slotContainer));
        slot->OnClicked.Subscribe(*this, [this, index] { OnSlotClicked(index); });
    }
}

const DeckData* DeckBrowserController::GetSelectedDeck() const {
    return UserDataManager::Instance().SelectedDeck();
}

void DeckBrowserController::RefreshDeckList() {
    CreateSlots();
    const auto& decks = UserDataManager::Instance().Decks();
    for (std::size_t index = 0; index < deckSlots.size(); ++index) {
        if (index < decks.size())
            deckSlots[index]->SetDeck(decks[index]);
        else
            deckSlots[index]->SetEmpty();
    }
    modeText.SetText(Loc::Format("deck.browser.mode", ModeName(), MaxDeckSize()));
    // Without decks there is nothing to select, so only the empty state is drawn. Otherwise the
    // present selection is kept or the first deck takes its place, and either way `Select` raises
    // `OnDeckSelectionChanged`, even if the selection is the same.
    if (decks.empty()) return ShowSelection();
    const auto* selected = GetSelectedDeck();
    Select(selected ? *selected : decks.front());
}

void DeckBrowserController::OnSlotClicked(std::size_t index) {
    const auto& decks = UserDataManager::Instance().Decks();
    if (index < decks.size())
        Select(decks[index]);
    else
        CreateDeckAsync();
}

void DeckBrowserController::Select(const DeckData& deck) {
    // Must be read before the selection changes, or the two would always match. Addresses are
    // compared, so `deck` has to be the element in the player's own list and not a copy. An
    // earlier unsaved change stays marked when the same deck is selected again.
    isSelectionUnsaved |= &deck != GetSelectedDeck();
    UserDataManager::Instance().SetSelectedDeck(deck.id, false);
    ShowSelection();
    OnDeckSelectionChanged(deck);
}

// Also handles having no selected deck: no slot is marked, the buttons are disabled and the
// preview is hidden.
void DeckBrowserController::ShowSelection() {
    const auto& decks = UserDataManager::Instance().Decks();
    const auto* deck = GetSelectedDeck();
    for (std::size_t index = 0; index < deckSlots.size(); ++index)
        deckSlots[index]->SetSelected(index < decks.size() && &decks[index] == deck);

    const bool playable = deck && deck->IsValidForCurrentMode();
    editButton.SetInteractable(deck);
    deleteButton.SetInteractable(deck);
    playButton.SetInteractable(playable);
    playButton.SetText(Loc::Get(playable ? "deck.browser.playable" : "deck.browser.not_playable"));

    previewPanel.SetActive(deck);
    if (!deck) return;
    previewNameText.SetText(deck->name);
    previewCountText.SetText(CardCountText(*deck));
    previewInvalidText.SetActive(!playable);
    previewInvalidText.SetText(WrongSizeText(deck->CardCount()));
    previewList->SetDeck(*deck);
    LogPreview(*deck);
}

// Looking through the decks writes nothing; the one that the player leaves with is remembered.
void DeckBrowserController::StoreSelection() {
    // The mark is cleared as it is read, so leaving again without a new choice saves nothing.
    if (std::exchange(isSelectionUnsaved, false)) UserDataManager::Instance().SaveProfileAsync();
}

Task<> DeckBrowserController::CreateDeckAsync() {
    auto& player = UserDataManager::Instance();
    // A second tap while the first request is still running would otherwise create another deck.
    if (isCreatingDeck) co_return;
    if (std::ssize(player.Decks()) >= maxDecks)
        co_return status->SetStatus(Loc::Format("deck.browser.max_decks", maxDecks));

    isCreatingDeck = true;
    loadingIndicator.SetActive(true);
    auto creation = player.CreateDeckAsync(Loc::Get("deck.btn.new_deck"));
    const auto deck = co_await creation;
    loadingIndicator.SetActive(false);
    isCreatingDeck = false;

    status->SetStatus(Loc::Get(deck ? "deck.browser.created" : "deck.browser.create_failed"));
    if (!deck) co_return;
    // The slots are refilled first so that the new deck has one to be marked in. It is then looked
    // up in the player's list, because `Select` compares addresses.
    RefreshDeckList();
    Select(*player.FindDeck(deck->id));
    OnNewDeckRequested();
    OnEditClicked();
}

Task<> DeckBrowserController::DeleteSelectedDeckAsync() {
    const auto* deck = GetSelectedDeck();
    if (!deck || isDeletingDeck) co_return;

    isDeletingDeck = true;
    loadingIndicator.SetActive(true);
    auto deletion = UserDataManager::Instance().DeleteDeckAsync(deck->id);
    const bool deleted = co_await deletion;
    loadingIndicator.SetActive(false);
    status->SetStatus(Loc::Get(deleted ? "deck.browser.deleted" : "deck.browser.delete_failed"));
    // Runs after a failure too. After a success, the selection falls to the first remaining deck
    // if none is selected. `deck` is not used past the wait, since the deletion may have removed
    // what it points to.
    RefreshDeckList();

    // The refresh may have selected another deck already, so the second tap of a double tap would
    // delete that one as well. The flag therefore stays set a little longer.
    co_await RealSeconds(doubleTapSeconds);
    isDeletingDeck = false;
}

void DeckBrowserController::OnEditClicked() {
    StoreSelection();
    if (const auto* deck = GetSelectedDeck()) OnEditDeckRequested(*deck);
}

void DeckBrowserController::OnPlayClicked() {
    StoreSelection();
    const auto* deck = GetSelectedDeck();
    // Checked again here although the button is disabled for an unplayable deck. With no deck at
    // all, the message gives a count of 0.
    if (deck && deck->IsValidForCurrentMode())
        OnPlayRequested(*deck);
    else
        status->SetStatus(WrongSizeText(deck ? deck->CardCount() : 0));
}

void DeckBrowserController::OnBackClicked() {
    StoreSelection();
    OnBackRequested();
    SetActive(false);
}

} // namespace tessivar
