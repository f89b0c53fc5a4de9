/*
 * Switches between the deck browser and the builder, and holds back an exit that would lose edits.
 * Close and the builder's exit request pass what they want done to LeaveBuilder, which runs it at
 * once or keeps it in pendingAction while the dialog is open. Saving runs it only if no unsaved
 * changes remain, discarding drops the changes first, and cancelling drops the action instead.
 */
#include "meta/decks/DeckManagerController.h"

#include "meta/decks/DeckBrowserController.h"
#include "meta/decks/DeckBuilderController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace tessivar {

void DeckManagerController::Awake() {
    browserController->OnEditDeckRequested.Subscribe(*this, &DeckManagerController::ShowBuilderForEdit);
    // Wrapping the event by reference makes the browser's event raise this object's own one, with
    // the handlers it has at that moment, and not a copy.
    browserController->OnPlayRequested.Subscribe(*this, std::cref(OnPlayRequested));
    browserController->OnBackRequested.Subscribe(*this, std::cref(OnExitToLobby));
    dialogSaveButton.OnClick(*this, &DeckManagerController::OnDialogSave);
    dialogDiscardButton.OnClick(*this, &DeckManagerController::OnDialogDiscard);
    // Cancel needs only the side effects: the dialog is hidden, and the action returned is dropped
    // without being run.
    dialogCancelButton.OnClick(*this, &DeckManagerController::TakePendingAction);
}

void DeckManagerController::CreateBuilder() {
    builderController = builderTemplate.Instantiate(builderContainer);
    builderController->OnExitRequested.Subscribe(*this, [this] { LeaveBuilder([this] { ShowBrowser(); }); });
    builderController->OnDeckSaved.Subscribe(
        *this, [](const DeckData& deck) { Log::Info("[DeckManager] Deck saved: {0}", deck.name); });
}

void DeckManagerController::Switch(ScreenState screen) {
    // Set before anything else, because IsBuilderActive and IsBrowserActive below read it.
    currentScreen = screen;
    if (IsBuilderActive() && !builderController) CreateBuilder();
    browserController->SetActive(IsBrowserActive());
    builderContainer.SetActive(IsBuilderActive());
}

void DeckManagerController::ShowBrowser() {
    Switch(ScreenState::Browser);
    Log::Info("[DeckManager] Showing Browser");
}

void DeckManagerController::ShowBuilderForEdit(const DeckData& deck) {
    // Must come before the builder is used: on the first visit, Switch is what creates it.
    Switch(ScreenState::Builder);
    builderController->OpenForEdit(deck);
    Log::Info("[DeckManager] Showing Builder (Edit: {0})", deck.name);
}

void DeckManagerController::ShowBuilderForNewDeck() {
    Switch(ScreenState::Builder);
    builderController->OpenForNewDeck();
    Log::Info("[DeckManager] Showing Builder (New Deck)");
}

const DeckData* DeckManagerController::GetSelectedDeck() const {
    return browserController->GetSelectedDeck();
}

void DeckManagerController::Close() {
    LeaveBuilder([this] { SetActive(false); });
}

void DeckManagerController::LeaveBuilder(std::function<void()> action) {
    // The builder is only asked while its screen is active, and Switch has created it by then, so
    // the pointer is not null here.
    if (!IsBuilderActive() || !builderController->HasUnsavedChanges()) return action();
    pendingAction = std::move(action);
    unsavedChangesDialog.SetActive(true);
}

std::function<void()> DeckManagerController::TakePendingAction() {
    unsavedChangesDialog.SetActive(false);
    // The exchange leaves pendingAction empty, so a second tap on a dialog button receives an
    // empty function and does nothing.
    return std::exchange(pendingAction, nullptr);
}

Task<> DeckManagerController::OnDialogSave() {
    // Taken before the wait, so the dialog is closed while the save runs and the action lives on
    // in the coroutine.
    const auto action = TakePendingAction();
    if (!action) co_return;
    co_await builderController->SaveCurrentDeck();
    // If changes are still unsaved after the wait, the player stays in the builder and the action
    // is dropped; leaving has to be requested again.
    if (!builderController->HasUnsavedChanges()) action();
}

void DeckManagerController::OnDialogDiscard() {
    const auto action = TakePendingAction();
    if (!action) return;
    builderController->DiscardChanges();
    action();
}

} // namespace tessivar
