/*
 * Finds the next onboarding step from the player's data rather than from a stored stage.
 * CheckOnboarding goes through the steps in order and stops at the first that is still open. When
 * a panel reports its end or a grant succeeds, the handler runs CheckOnboarding again from the
 * top, until NeedsOnboarding is false and OnCompleted is raised. A step whose panel is not
 * assigned is passed over, so the panel links may be null, while `status` and `starter` are used
 * without a test.
 */
#include "lobby/onboarding/Onboarding.h"

#include "backend/player/UserDataManager.h"
#include "backend/progress/AchievementManager.h"
#include "content/text/Loc.h"
#include "lobby/LobbyStatus.h"
#include "lobby/match/MatchStarter.h"
#include "lobby/onboarding/LanguageSelectionPanel.h"
#include "lobby/onboarding/NicknameSetupPanel.h"
#include "lobby/onboarding/StarterDeckSelectionPanel.h"
#include "lobby/onboarding/TosPanel.h"
#include "meta/decks/DeckManagerController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace tessivar {

void Onboarding::Awake() {
    if (nicknameSetupPanel)
        nicknameSetupPanel->OnNicknameConfirmed.Subscribe(*this, &Onboarding::HandleNicknameConfirmed);
    if (tosPanel) tosPanel->OnTosAccepted.Subscribe(*this, &Onboarding::HandleTosAccepted);
    if (starterDeckPanel)
        starterDeckPanel->OnDeckConfirmed.Subscribe(*this, &Onboarding::HandleStarterDeckConfirmed);
}

void Onboarding::CheckOnboarding() {
    auto& player = UserDataManager::Instance();
    if (!player.IsLoaded()) return;
    status->HideLoadingPanel();
    AchievementManager::Instance().Initialize();

    // This comes before NeedsOnboarding, so a player who has finished the other steps is still
    // asked for a language if one is needed.
    if (LanguageSelectionPanel::NeedsLanguageSelection()) {
        Log::Info("[LobbyUI] Onboarding [0] → LanguageSelectionPanel");
        if (ShowLanguageSelectionPanel()) return;
    } else if (languageSelectionPanel) {
        languageSelectionPanel->SetActive(false);
    }
    if (nicknameSetupPanel) nicknameSetupPanel->Hide();
    // Raised by every pass that gets here with nothing left, so a subscriber may hear it more than
    // once.
    if (!player.NeedsOnboarding()) return OnCompleted();
    // GrantStarterContent sets the status busy while it waits. A pass that comes in meanwhile ends
    // here instead of starting a second grant.
    if (status->isBusy) return;

    auto& profile = *player.Profile();
    // The exchange sets the flag and gives back its old value, so the version is written only when
    // the terms were not yet marked. A "1.0" from HandleTosAccepted stays as it is.
    if (!std::exchange(profile.tosAccepted, true)) profile.tosVersion = "beta";
    // "Guest" counts as having no name yet.
    if (profile.displayName.empty() || profile.displayName == "Guest") {
        Log::Info("[LobbyUI] Onboarding [2/4] → NicknameSetupPanel");
        if (ShowNicknamePanel()) return;
    }
    if (!profile.tutorialCompleted) {
        Log::Info("[LobbyUI] Onboarding [3/4] → Tutorial");
        // The pass ends with the battle started. The deck is granted by a later pass that finds
        // `tutorialCompleted` set.
        starter->StartTutorialMatch();
        return;
    }
    Log::Info("[LobbyUI] Onboarding [4/4] → Auto-granting starter deck");
    GrantStarterContent("");
}

bool Onboarding::ShowLanguageSelectionPanel() {
    if (!languageSelectionPanel) {
        Log::Warning("[LobbyUI] LanguageSelectionPanel not assigned → skipping");
        return false;
    }
    languageSelectionPanel->Show();
    // A pass may come again while the panel is up. Dropping the earlier subscription keeps one
    // choice from being handled twice.
    languageChosen.Cancel();
    languageChosen =
        languageSelectionPanel->OnLanguageSelected.Subscribe(*this, &Onboarding::HandleLanguageSelected);
    return true;
}

void Onboarding::HandleLanguageSelected() {
    // Cancelled before the next pass, since that pass may subscribe anew and a later cancel would
    // drop the new subscription. Once cancelled, a language chosen at another time starts no pass.
    languageChosen.Cancel();
    CheckOnboarding();
}

bool Onboarding::ShowNicknamePanel() {
    if (!nicknameSetupPanel) {
        Log::Warning("[LobbyUI] NicknameSetupPanel not assigned → skipping nickname");
        return false;
    }
    nicknameSetupPanel->Show();
    return true;
}

void Onboarding::ShowTosPanel() {
    if (tosPanel) return tosPanel->Show();
    Log::Warning("[LobbyUI] TosPanel not assigned → skipping TOS");
    HandleTosAccepted();
}

void Onboarding::ShowStarterDeckPanel() {
    if (deckManager) deckManager->Close();
    if (starterDeckPanel) return starterDeckPanel->Show();
    Log::Warning("[LobbyUI] StarterDeckSelectionPanel not assigned!");
    GrantStarterContent("");
}

void Onboarding::HandleNicknameConfirmed(const std::string& nickname) {
    Log::Info("[LobbyUI] Nickname confirmed: {0} → next onboarding stage", nickname);
    CheckOnboarding();
}

Task<> Onboarding::HandleTosAccepted() {
    Log::Info("[LobbyUI] Terms accepted, saving");
    if (auto* profile = UserDataManager::CurrentProfile()) {
        profile->tosAccepted = true;
        profile->tosAcceptedAt = Time::UtcNow();
        profile->tosVersion = "1.0";
        // The next pass waits for the save; if the save throws, CheckOnboarding below is not
        // reached.
        co_await UserDataManager::Instance().SaveProfileAsync();
    }
    CheckOnboarding();
}

void Onboarding::HandleStarterDeckConfirmed(const std::string& element) {
    Log::Info("[LobbyUI] Starter deck confirmed: {0}", element);
    // Stays up during the grant; the pass that follows a successful one hides it.
    status->ShowLoadingPanel();
    GrantStarterContent(element);
}

// A grant that leaves no deck waits for the next trigger, or it would repeat without end.
Task<> Onboarding::GrantStarterContent(std::string element) {
    auto& player = UserDataManager::Instance();
    status->SetBusy(true);
    status->SetStatus(Worded("lobby.starter.granting"));
    co_await player.GrantStarterContentAsync(element);
    // Success is judged by the decks the player now has, not by an answer from the call.
    if (player.Decks().empty()) {
        Log::Error("[LobbyUI] GrantStarterContent failed: no starter deck was granted");
        co_return status->Fail(Worded("lobby.starter.retry"));
    }

    Log::Info("[LobbyUI] Starter content granted. Decks={0}", player.Decks().size());
    status->SetStatus(Worded("lobby.starter.done"));
    // Must come before CheckOnboarding, or a pass that still finds a step open would stop at its
    // busy test.
    status->SetBusy(false);
    CheckOnboarding();
}

} // namespace tessivar
