/*
 * Holds one choice among `elementNames` and hands the chosen element on when it is confirmed.
 * Activating the panel clears the last choice, select opens the confirm button, and Confirm closes
 * the panel before it reports to the callback or the event.
 */
#include "lobby/onboarding/StarterDeckSelectionPanel.h"

#include "content/audio/AudioManager.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace tessivar {

void StarterDeckSelectionPanel::Show(std::function<void(const std::string&)> onConfirmed) {
    Log::Info("[StarterSelect] Show() called, callback={0}", onConfirmed ? "True" : "False");
    // Set again on each Show, as OnDisable drops it.
    confirmCallback = std::move(onConfirmed);
    SetActive(true);
}

void StarterDeckSelectionPanel::OnEnable() {
    SetSelectedIndex(-1);
    descriptionLabel.SetKey("starter.select_prompt");
    SetReady(false);
}

void StarterDeckSelectionPanel::select(int index) {
    // With three names, -1 and 3 are both ignored and the earlier choice stays.
    if (index < 0 || index >= elementNames.size()) return;
    SetSelectedIndex(index);
    const auto element = SelectedElement();
    // "Fire" looks up "starter.theme.fire" and, when there is no such text, appears as "Fire".
    descriptionLabel.SetText(
        Loc::Format("starter.desc", Loc::GetOr("starter.theme." + ToLower(element), element)));
    SetReady(true);
    Log::Info("[StarterSelect] Selected: [{0}] {1}", index, element);
}

void StarterDeckSelectionPanel::SetReady(bool ready) {
    confirmButton.SetInteractable(ready);
    confirmButton.SetKey(ready ? "starter.confirm" : "starter.select_prompt");
}

void StarterDeckSelectionPanel::Confirm() {
    if (selectedIndex < 0) return;
    const auto element = SelectedElement();
    Log::Info("[StarterSelect] Confirmed: {0}", element);
    AudioManager::Play(SFXType::MatchStart);
    confirmButton.SetKey("starter.granting");
    // Copied first, because SetActive(false) leads to OnDisable, which clears the member.
    const auto callback = confirmCallback;
    SetActive(false);
    if (callback) {
        Log::Info("[StarterSelect] Invoking callback for: {0}", element);
        callback(element);
    } else {
        Log::Info("[StarterSelect] Invoking event for: {0}", element);
        OnDeckConfirmed(element);
    }
}

} // namespace tessivar
