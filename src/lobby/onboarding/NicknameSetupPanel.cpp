/*
 * Judges a typed nickname in two stages and then registers it. Each edit stops the waiting check
 * and tests the name on the device; a name that passes goes to the backend after a pause, and the
 * answer decides whether the confirm button opens. Confirming registers the name, and an accepted
 * one hides the panel before it is announced. `lastFreeName` spares a repeated query, and
 * `isSaving` keeps the button shut while a registration runs.
 */
#include "lobby/onboarding/NicknameSetupPanel.h"

#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "lobby/onboarding/Nickname.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

// In the order of ValidationState.
constexpr Color ValidationColors[] = {
    {0.6f, 0.6f, 0.6f}, {0.2f, 0.8f, 0.2f}, {0.8f, 0.3f, 0.3f}, {0.8f, 0.8f, 0.3f}};

std::string ReasonOr(const NicknameVerdict& verdict, std::string_view key) {
    return verdict.reason.empty() ? Loc::Get(key) : verdict.reason;
}

} // namespace

void NicknameSetupPanel::Awake() {
    nicknameInput.SetCharacterLimit(maxLength);
    nicknameInput.OnValueChanged(*this, [this](const std::string&) { HandleInputChanged(); });
    confirmButton.OnClick(*this, &NicknameSetupPanel::ConfirmAsync);
    // SetValue notifies, unlike the silent setter in Show, so a random name is counted and checked
    // like a typed one.
    randomButton.OnClick(*this, [this] { nicknameInput.SetValue(RandomNickname(maxLength)); });
    Hide();
}

void NicknameSetupPanel::Show() {
    lastFreeName.clear();
    isSaving = false;
    nicknameInput.SetValueWithoutNotify("");
    // The field was emptied silently, so the counter and the pending check are brought up to date
    // by hand.
    HandleInputChanged();
    ShowValidation("", ValidationState::Neutral);
    SetActive(true);
    nicknameInput.Focus();
    Log::Info("[NicknameSetupPanel] Show");
}

void NicknameSetupPanel::Hide() {
    // A check still waiting would otherwise write its result into a hidden panel.
    pendingCheck.Stop();
    SetActive(false);
}

std::string NicknameSetupPanel::TypedName() const {
    return std::string(Trim(nicknameInput.Value()));
}

std::optional<std::string> NicknameSetupPanel::FaultOf(const std::string& name) const {
    // An empty text is still a fault: it keeps the confirm button shut and shows no message. Only
    // nullopt lets a name through.
    if (name.empty()) return "";
    if (NicknameLength(name) < minLength) return Loc::Format("nick.too_short", minLength);
    if (NicknameLength(name) > maxLength) return Loc::Format("nick.too_long", maxLength);
    if (!HasOnlyNicknameCharacters(name)) return Loc::Get("nick.invalid_chars");
    return std::nullopt;
}

void NicknameSetupPanel::HandleInputChanged() {
    const auto name = TypedName();
    countText.SetText(Format("{0} / {1}", NicknameLength(name), maxLength));
    // Stopped before the name is judged, so that the answer for an older text cannot replace the
    // result for this one.
    pendingCheck.Stop();
    // While a syllable is being composed it may be a lone letter for a moment: it is judged once it is one.
    if (!HasOnlyNicknameCharacters(nicknameInput.Composing()))
        return ShowValidation("", ValidationState::Neutral);
    if (const auto fault = FaultOf(name)) return ShowValidation(*fault, ValidationState::Error);
    // If "abc" was found free and the player adds a "d" and deletes it within the pause, the check
    // of "abcd" is stopped and "abc" passes without a second query. A cleared `lastFreeName`
    // matches nothing here, as FaultOf has already turned away an empty name.
    if (name == lastFreeName)
        return ShowValidation(Loc::Get("nick.available"), ValidationState::Success, true);
    ShowValidation(Loc::Get("nick.checking"), ValidationState::Checking);
    pendingCheck = StartRoutine(CheckCo(name));
}

// A check that cannot be made counts the name as free, and leaves the decision to the registration.
Routine NicknameSetupPanel::CheckCo(std::string name) {
    // Each edit restarts this wait, so at 0.5 seconds a query goes out only once the typing has
    // paused that long.
    co_await RealSeconds(checkDebounceTime);
    try {
        const auto verdict = co_await CheckNicknameAsync(*this, name);
        lastFreeName = verdict && verdict->accepted ? name : "";
        if (!verdict)
            ShowValidation(Loc::Get("nick.server_error"), ValidationState::Error);
        else if (verdict->accepted)
            ShowValidation(Loc::Get("nick.available"), ValidationState::Success, true);
        else
            ShowValidation(ReasonOr(*verdict, "nick.unavailable"), ValidationState::Error);
    } catch (const std::exception& error) {
        Log::Warning("[NicknameSetupPanel] Check failed: {0}", error.what());
        lastFreeName = name;
        ShowValidation(Loc::Get("nick.available_offline"), ValidationState::Success, true);
    }
}

Task<> NicknameSetupPanel::ConfirmAsync() {
    const auto name = TypedName();
    if (isSaving || pendingCheck.IsRunning()) co_return;
    if (const auto fault = FaultOf(name)) co_return ShowValidation(*fault, ValidationState::Error);
    isSaving = true;
    ShowValidation(Loc::Get("nick.registering"), ValidationState::Checking);

    std::string refusal;
    try {
        const auto verdict = co_await RegisterNicknameAsync(UserDataManager::Instance(), name, false);
        if (verdict && verdict->accepted) {
            Log::Info("[NicknameSetupPanel] ✅ Nickname registered via CF: {0}", name);
            Hide();
            // Hidden first, because the handler may start another onboarding pass that shows this
            // panel again. `isSaving` stays set until the next Show.
            co_return OnNicknameConfirmed(name);
        }
        refusal =
            verdict ? ReasonOr(*verdict, "nick.register_failed") : Loc::Get("nick.server_response_error");
    } catch (const std::exception& error) {
        Log::Error("[NicknameSetupPanel] Register error: {0}", error.what());
        refusal = Loc::Get("nick.generic_error");
    }
    // Cleared before ShowValidation, which would otherwise leave the button shut and the player
    // without a second try.
    isSaving = false;
    // Forgotten, so that typing this name again asks the backend anew.
    lastFreeName.clear();
    ShowValidation(refusal, ValidationState::Error, true);
}

void NicknameSetupPanel::ShowValidation(const std::string& message, ValidationState state, bool canConfirm) {
    validationText.SetText(message);
    validationText.SetColor(ValidationColors[static_cast<int>(state)]);
    // A check may finish while a registration is running; `isSaving` then overrules its wish to
    // open the button.
    confirmButton.SetInteractable(canConfirm && !isSaving);
}

} // namespace tessivar
