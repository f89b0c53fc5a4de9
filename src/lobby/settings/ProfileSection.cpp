/*
 * Shows the player's profile and lets them change their name. Refresh fills the texts from the
 * profile in memory, on enabling and on a change of language. RenameAsync first looks for a reason
 * to refuse on the device, and only then asks the backend, reporting each outcome in the status
 * line. `isSavingName` allows one request at a time.
 */
#include "lobby/settings/ProfileSection.h"

#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "lobby/onboarding/Nickname.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

constexpr std::chrono::days RenameInterval{7};

} // namespace

void ProfileSection::Awake() {
    nameInput.SetCharacterLimit(maxNameLength);
    saveNameButton.OnClick(*this, &ProfileSection::RenameAsync);
}

void ProfileSection::OnEnable() {
    // Several texts are put together here in the current language, so a change of language means
    // building them again. The subscription is tied to the section being enabled.
    LocaleManager::OnLocaleChanged().Subscribe(WhileEnabled(), [this] { Refresh(); });
    Refresh();
}

void ProfileSection::Refresh() {
    // Cleared even when no data is loaded, so an old rename message does not linger.
    nameStatusText.SetText("");
    const auto& player = UserDataManager::Instance();
    if (!player.IsLoaded()) return;
    const auto& profile = *player.Profile();
    userIdText.SetText("UID: " + player.UserId());
    nameInput.SetValueWithoutNotify(profile.displayName.empty() ? "Guest" : profile.displayName);
    ratingText.SetText(Format("{0}", profile.rating));
    rankText.SetText(EloRatingSystem::GetDetailedRankName(profile.rating));
    rankImage.SetSprite("Ranks/" + EnumName(profile.CurrentRank().tier));
    // With no games played there is no rate to show, so the record gets a dash.
    const auto winRate = profile.totalGames > 0 ? Format("{0:F1}%", profile.WinRate()) : "-";
    recordText.SetText(Loc::Format("settings.record", profile.wins, profile.losses, winRate));
    currenciesText.SetText(Loc::Format("settings.currencies", profile.gold, profile.dust, profile.gems));
    cardCountText.SetText(Loc::Format("settings.cards", player.Collection()->TotalCardCount()));
    deckCountText.SetText(Loc::Format("settings.decks", player.Decks().size()));
}

// An empty result means that the name may be sent. This is the reverse of FaultOf in the setup
// panel, where an empty text is still a fault.
std::string ProfileSection::ReasonToRefuse(const std::string& name) const {
    if (NicknameLength(name) < minNameLength) return Loc::Format("settings.name.too_short", minNameLength);
    if (NicknameLength(name) > maxNameLength) return Loc::Format("settings.name.too_long", maxNameLength);
    const auto* profile = UserDataManager::CurrentProfile();
    if (!profile) return Loc::Get("settings.name.no_profile");
    if (name == profile->displayName) return Loc::Get("settings.name.no_change");
    // Rounded up to whole days: changed 2 days and 6 hours ago leaves 4 days and 18 hours, shown
    // as 5. With one hour left it still says 1, and at exactly 7 days it reaches 0 and the change
    // is allowed. Rounding down would let the last day through early.
    const auto left =
        std::chrono::ceil<std::chrono::days>(profile->nicknameChangedAt + RenameInterval - Time::UtcNow());
    return left.count() > 0 ? Loc::Format("settings.name.cooldown", left.count()) : "";
}

Task<> ProfileSection::RenameAsync() {
    if (isSavingName) co_return;
    const std::string name(Trim(nameInput.Value()));
    if (const auto refusal = ReasonToRefuse(name); !refusal.empty()) co_return ShowNameStatus(refusal);

    isSavingName = true;
    saveNameButton.SetInteractable(false);
    ShowNameStatus(Loc::Get("settings.name.changing"));
    try {
        // Passing true marks this as a change, so on success the profile also takes the time from
        // which ReasonToRefuse counts the next wait.
        const auto verdict = co_await RegisterNicknameAsync(UserDataManager::Instance(), name, true);
        if (!verdict) {
            ShowNameStatus(Loc::Get("settings.name.server_error"));
        } else if (verdict->accepted) {
            ShowNameStatus(Loc::Get("settings.name.success"), true);
            OnDisplayNameChanged(name);
        } else {
            const auto reason =
                verdict->reason.empty() ? Loc::Get("settings.name.default_error") : verdict->reason;
            // The backend's reason, or the default text, is set into a sentence, unlike in the
            // setup panel, which shows it alone.
            ShowNameStatus(Loc::Format("settings.name.failed", reason));
        }
    } catch (const std::exception& error) {
        Log::Error("[SettingsPanel] Nickname change error: {0}", error.what());
        ShowNameStatus(Loc::Get("settings.name.error"));
    }
    // Reached after a refusal, an unreadable answer and a caught exception alike, so the player
    // can try again.
    isSavingName = false;
    saveNameButton.SetInteractable(true);
}

void ProfileSection::ShowNameStatus(const std::string& text, bool isSuccess) {
    nameStatusText.SetText(text);
    nameStatusText.SetColor(isSuccess ? Color{0.2f, 0.8f, 0.2f} : Color{0.8f, 0.5f, 0.2f});
}

} // namespace tessivar
