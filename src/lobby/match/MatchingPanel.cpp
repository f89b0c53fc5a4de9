/*
 * Requests a search when the panel opens within PvP hours, and ends the matching state on failure
 * or cancel.
 */
#include "lobby/match/MatchingPanel.h"

#include "backend/config/GameConfigManager.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"

namespace tessivar {

void MatchingPanel::OnMatchFailed(std::string_view reason) {
    SetMatching(false);
    SetMatchingState(reason);
}

void MatchingPanel::CheckScheduleAndStart() {
    const auto& schedule = GameConfigManager::Instance().PvpSchedule();
    scheduleText.SetText(schedule.Announcement());
    if (!schedule.IsOpen()) return SetMatchingState(Loc::Get("lobby.match.pvp_closed"));
    SetMatchingState(Loc::Get("lobby.match.matching"));
    // Set before the event, because a listener may refuse at once through OnMatchFailed; set
    // afterwards, the panel would go on showing a search that never began.
    SetMatching(true);
    OnMatchRequested();
}

void MatchingPanel::HandleCancel() {
    Log::Info("[MatchingPanel] Cancel requested");
    if (isMatching) {
        SetMatching(false);
        OnCancelRequested();
    }
    SetActive(false);
}

} // namespace tessivar
