/*
 * Joins the signed-in player's records to the sign-in events: a successful sign-in starts a load,
 * and a sign-out empties the store. The loader and the helpers for decks, matches, currencies and
 * grants share that one store. The methods here read it, or change the profile in place and then
 * save it.
 */
#include "backend/player/UserDataManager.h"

#include "backend/account/AuthManager.h"
#include "backend/account/BackendManager.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "platform/cloud/model/WriteBatch.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Task.h"

namespace tessivar {

UserDataManager::UserDataManager() : UserDataManager(StarterDeckConfigSO::Shipped()) {}

// Members are built in the order the class declares them, so the store, shelf and vault already
// exist when the grants take references to them.
UserDataManager::UserDataManager(const StarterDeckConfigSO* starterDeckConfig)
    : grants(store, shelf, vault, starterDeckConfig) {}

UserProfileData* UserDataManager::CurrentProfile() {
    const auto* manager = Find();
    return manager ? manager->Profile() : nullptr;
}

void UserDataManager::Awake() {
    if (ClaimInstance(this)) Services::Current().Provide<IPlayerDecks>(*this, *this);
}

void UserDataManager::Start() {
    auto* auth = AuthManager::Find();
    if (!auth) return;
    auth->OnSignedIn.Subscribe(*this, [this](const AuthResult& result) {
        if (!result.success) return;
        ReportDatabase();
        LoadUserDataAsync(result.userId);
    });
    auth->OnSignedOut.Subscribe(*this, &UserDataManager::HandleSignedOut);
    // The sign-in may have come before the subscription; without this check such a player would
    // stay unloaded until the next sign-in.
    if (auth->IsSignedIn()) {
        ReportDatabase();
        LoadUserDataAsync(auth->UserId());
    }
}

void UserDataManager::ReportDatabase() {
    if (databaseReported || !DefaultDatabase()) return;
    databaseReported = true;
    log.Info("Database ready");
}

void UserDataManager::HandleSignedOut() {
    store.userId.clear();
    store.Clear();
    log.Info("Data cleared on sign out");
}

bool UserDataManager::NeedsOnboarding() const {
    const auto* profile = Profile();
    // Deleting every deck does not bring onboarding back once the basic deck was granted, but an
    // unfinished tutorial does. Without a profile the answer is yes.
    return !profile || (Decks().empty() && !profile->basicDeckGranted) || !profile->tutorialCompleted;
}

PlayerDecks UserDataManager::DecksForBattle() const {
    PlayerDecks view{.isLoaded = IsLoaded(), .selectedDeckId = Profile() ? Profile()->selectedDeckId : ""};
    for (const auto& deck : Decks())
        view.decks.push_back({deck.id, deck.name, deck.cards});
    return view;
}

Task<> UserDataManager::SetTutorialCompletedAsync() {
    if (!Profile()) co_return;
    Profile()->tutorialCompleted = true;
    co_await SaveProfileAsync();
    store.isNewUser = false;
    log.Info("✅ Tutorial completed");
}

Task<bool> UserDataManager::SetProfileIconAsync(int iconId) {
    if (Profile()) Profile()->profileIconId = iconId;
    return SaveProfileAsync();
}

} // namespace tessivar
