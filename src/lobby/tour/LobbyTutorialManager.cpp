/*
 * Walks the player through five lobby messages, one at a time, and records in the profile that the
 * tour was taken. StartTutorial launches a routine that shows a message and then checks stepDone
 * frame by frame; closing the overlay's modal sets that flag through OnManualAdvance. After the
 * last message CompleteTutorial takes down the overlay and saves.
 */
#include "lobby/tour/LobbyTutorialManager.h"

#include "backend/player/UserDataManager.h"
#include "battle/tutorial/overlay/TutorialOverlayUI.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace tessivar {

void LobbyTutorialManager::Awake() {
    if (!ClaimInstance(this)) return;
    if (auto* overlay = overlayUI.Get())
        overlay->OnModalClosed.Subscribe(*this, &LobbyTutorialManager::OnManualAdvance);
}

std::vector<LobbyTutorialManager::LobbyStep> LobbyTutorialManager::BuildSteps() {
    // Texts are looked up when the tour starts, so a change of language midway leaves the
    // remaining messages as they were.
    return {{Loc::Get("ltut.welcome"), Loc::Get("ltut.tap_continue"), HighlightTarget::None},
            {Loc::Get("ltut.deck_edit"), Loc::Get("ltut.deck_limit"), HighlightTarget::DeckEditButton},
            {Loc::Get("ltut.shop"), Loc::Get("ltut.shop_sub"), HighlightTarget::ShopButton},
            {Loc::Get("ltut.ready"), "", HighlightTarget::BattleButton},
            {Loc::Get("ltut.glhf"), "", HighlightTarget::None}};
}

void LobbyTutorialManager::StartIfNeeded() {
    const auto* profile = UserDataManager::CurrentProfile();
    // The lobby tour follows the battle tutorial: with tutorialCompleted still false, or no
    // profile loaded, nothing starts.
    if (!touring && profile && profile->tutorialCompleted && !profile->lobbyTutorialDone) StartTutorial();
}

void LobbyTutorialManager::StartTutorial() {
    tour.Stop();
    SetTouring(true);
    if (auto* overlay = overlayUI.Get()) overlay->HideAll();
    Log::Info("[LobbyTutorial] Started");
    tour = StartRoutine(RunSteps(BuildSteps()));
}

void LobbyTutorialManager::OnManualAdvance() {
    if (touring) stepDone = true;
}

// The steps are taken by value so that the suspended routine owns them; the caller's temporary
// does not outlive the call.
Routine LobbyTutorialManager::RunSteps(std::vector<LobbyStep> steps) {
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // Cleared for every step, or the acknowledgement of one message would pass the next as
        // well.
        stepDone = false;
        co_await Seconds(stepDelay);
        if (auto* overlay = overlayUI.Get()) overlay->Show(steps[index].text, steps[index].subText, true);
        Log::Info("[LobbyTutorial] Step {0}: {1}", index, steps[index].text);
        while (!stepDone)
            co_await NextFrame();
    }
    CompleteTutorial();
}

// When the save fails the mark stays in memory, and goes with the profile's next save. Without an overlay
// the tour shows nothing and still waits for each message to be acknowledged.
Task<> LobbyTutorialManager::CompleteTutorial() {
    tour.Stop();
    SetTouring(false);
    if (auto* overlay = overlayUI.Get()) overlay->HideAll();
    auto* player = UserDataManager::Find();
    if (!player) co_return;
    if (!player->Profile()) co_return Log::Error("[LobbyTutorial] Save failed: no profile is loaded");

    player->Profile()->lobbyTutorialDone = true;
    const bool saved = co_await player->SaveProfileAsync();
    if (saved)
        Log::Info("[LobbyTutorial] Completed & saved");
    else
        Log::Error("[LobbyTutorial] Save failed: the profile was not written");
}

} // namespace tessivar
