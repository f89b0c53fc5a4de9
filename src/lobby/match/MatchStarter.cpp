/*
 * Runs each match start as a coroutine and reacts to session and matchmaking events in between.
 * The two chosen-opponent matches and the fallback share BeginSessionAsync; a PvP search goes from
 * registration through HandleMatchFound to JoinMatchCo, and HandlePlayersReady loads its battle.
 * isSearching ties these together: the search's handlers drop what arrives while it is false, so
 * it is set before the first request and cleared before a search is abandoned. Report and GiveUp
 * keep the lobby status and the matching panel in step.
 */
#include "lobby/match/MatchStarter.h"

#include "backend/account/AuthManager.h"
#include "backend/config/GameConfigManager.h"
#include "backend/matchmaking/MatchmakingManager.h"
#include "backend/player/UserDataManager.h"
#include "content/audio/AudioManager.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/text/Loc.h"
#include "lobby/LobbyStatus.h"
#include "lobby/match/ComputerMatch.h"
#include "lobby/match/MatchingPanel.h"
#include "net/NetRunnerController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "routing/SceneRouter.h"

namespace tessivar {
namespace {

bool Mentions(std::string_view reason, std::string_view word) {
    return reason.find(word) != reason.npos;
}

// The session's reason for a refusal, in the player's language where the game has words for it.
std::string ReasonInWords(const std::string& reason) {
    const auto key = "lobby.match.reason." + reason;
    return Loc::Has(key) ? Loc::Get(key) : reason;
}

} // namespace

void MatchStarter::Awake() {
    if (!aiDeckPool) aiDeckPool = AIDeckPoolSO::Shipped();
    auto& sessions = NetRunnerController::Instance();
    sessions.OnMatchStarted.Subscribe(*this, &MatchStarter::HandleMatchStarted);
    sessions.OnMatchFailed.Subscribe(*this, &MatchStarter::HandleMatchFailed);
    sessions.OnPlayerCountChanged.Subscribe(*this, &MatchStarter::HandlePlayerCountChanged);
    sessions.OnPlayersReady.Subscribe(*this, &MatchStarter::HandlePlayersReady);

    // The matchmaking manager may be absent, so its events are subscribed to only when Find gives
    // one. OnClickQuickMatch looks for it again and gives up without it.
    if (auto* matchmaking = MatchmakingManager::Find()) {
        matchmaking->OnStateChanged.Subscribe(*this, &MatchStarter::HandleMatchmakingStateChanged);
        matchmaking->OnMatchFound.Subscribe(*this, &MatchStarter::HandleMatchFound);
        matchmaking->OnMatchError.Subscribe(*this, &MatchStarter::HandleMatchmakingError);
    }

    quickMatchButton.OnClick(*this, &MatchStarter::OnClickQuickMatch);
    cancelMatchButton.OnClick(*this, &MatchStarter::OnClickCancelMatch);
    cancelMatchButton.SetActive(false);
    matchingPanel->OnMatchRequested.Subscribe(*this, &MatchStarter::HandleMatchingPanelMatchRequest);
    matchingPanel->OnCancelRequested.Subscribe(*this, &MatchStarter::HandleMatchingPanelCancel);
}

// The session reports its one player ready, and so asks for the battle, while it starts. The load runs on a
// later frame, by when the context is written. An exception on the way is caught, and its message given back.
Task<MatchStarter::SessionStart> MatchStarter::BeginSessionAsync(const Owner&, ComputerMatch match) {
    try {
        const bool started = co_await NetRunnerController::Instance().StartSinglePlayerAsync();
        // Neither started nor error is set here: the session was refused without an exception, and
        // the callers have a separate text for that.
        if (!started) co_return SessionStart{};
        match.WriteContext();
        AudioManager::Play(SFXType::MatchFound);
        SceneRouter::Instance().LoadBattle();
        co_return SessionStart{.started = true};
    } catch (const std::exception& error) {
        co_return SessionStart{.error = error.what()};
    }
}

void MatchStarter::SetAiDeckElement(std::string element) {
    Log::Info("[Lobby] AI deck element set: '{0}'", element);
    selectedAiDeckElement = std::move(element);
}

Task<> MatchStarter::StartAIMatch() {
    // A second request while something is under way is dropped without a message, so the status of
    // the first stays visible.
    if (status->isBusy) co_return;
    status->SetBusy(true);
    status->ShowLoadingPanel();
    status->SetStatus(Worded("lobby.ai.starting"));
    AudioManager::Play(SFXType::MatchSearching);
    const auto match = ComputerMatch::Challenge(selectedAiDeckElement, selectedDifficulty);
    const SessionStart start = co_await BeginSessionAsync(*this, match);
    if (start.started)
        status->SetStatus(Worded("lobby.ai.started"));
    else if (start.error)
        status->Fail(Worded("lobby.ai.exception", *start.error));
    else
        status->Fail(Worded("lobby.ai.failed"));
}

Task<> MatchStarter::StartTutorialMatch() {
    status->SetBusy(true);
    status->SetStatus(Worded("lobby.tutorial.preparing"));
    const auto match = ComputerMatch::Tutorial(selectedAiDeckElement, selectedDifficulty);
    const SessionStart start = co_await BeginSessionAsync(*this, match);
    if (start.started) co_return Log::Info("[LobbyUI] Tutorial match starting...");
    // The player sees the same text for a refusal and for an exception; the exception's message
    // goes only to the log.
    if (start.error) Log::Error("[LobbyUI] Tutorial match exception: {0}", *start.error);
    status->Fail(Worded("lobby.tutorial.failed"));
}

Task<> MatchStarter::StartFallbackAIMatch() {
    // Cleared before the computer's session starts, so that late states and errors of the
    // abandoned search are ignored, and a failure of the new session is reported below and not by
    // HandleMatchFailed.
    isSearching = false;
    joining.Stop();
    const auto* profile = UserDataManager::CurrentProfile();
    // A player without a loaded profile is matched as if rated 0.
    const auto match =
        ComputerMatch::Fallback(profile ? profile->rating : 0, aiDeckPool, fallbackAiSkillLevel);
    status->SetBusy(true);
    status->SetStatus(Worded("lobby.fallback.switching", match.OpponentLabel()));
    matchingPanel->SetMatchingState(Loc::Get("lobby.match.ai_preparing"));
    const SessionStart start = co_await BeginSessionAsync(*this, match);
    if (start.started) {
        status->SetStatus(Worded("lobby.fallback.started", match.OpponentLabel()));
        matchingPanel->OnMatchComplete();
    } else if (start.error) {
        // The status line names the fallback as what failed, while the panel shows the general
        // error text with the same message.
        GiveUp(Worded("lobby.fallback.error", *start.error), Worded("lobby.error", *start.error));
    } else {
        GiveUp(Worded("lobby.fallback.failed"));
    }
}

void MatchStarter::HandleMatchingPanelMatchRequest() {
    Log::Info("[LobbyUI] MatchingPanel → Start PvP matching");
    OnClickQuickMatch();
}

void MatchStarter::HandleMatchingPanelCancel() {
    Log::Info("[LobbyUI] MatchingPanel → Cancel");
    OnClickCancelMatch();
}

Task<> MatchStarter::OnClickQuickMatch() {
    // Answered on the panel alone. GiveUp would also clear isSearching, and a search that holds
    // the status busy would then ignore its own events.
    if (status->isBusy) co_return matchingPanel->OnMatchFailed(Loc::Get("lobby.match.register_failed"));
    if (const auto& schedule = GameConfigManager::Instance().PvpSchedule(); !schedule.IsOpen()) {
        Log::Info("[LobbyUI] PvP blocked: not open ({0})", schedule.GetTodayScheduleText());
        // Passed as a function and not as finished text, so the words and the schedule are read
        // again whenever it is called.
        co_return GiveUp([] {
            return Loc::Get("lobby.match.pvp_closed") + "\n" +
                   GameConfigManager::Instance().PvpSchedule().GetTodayScheduleText();
        });
    }
    auto* matchmaking = MatchmakingManager::Find();
    if (!matchmaking) {
        co_return GiveUp(Worded("lobby.match.no_system"), Worded("lobby.match.unavailable"));
    }
    // Set before the request is awaited, since states, errors and found matches that arrive during
    // the wait are dropped while it is false.
    isSearching = true;
    status->SetBusy(true);
    status->SetStatus(Worded("lobby.match.searching"));
    AudioManager::Play(SFXType::MatchSearching);
    cancelMatchButton.SetActive(true);

    const auto* deck = UserDataManager::Instance().SelectedDeck();
    // With no deck selected the search is still requested, with an empty id.
    const std::string deckId = deck ? deck->id : "";
    try {
        const bool registered = co_await matchmaking->StartMatchmakingAsync(deckId);
        // If the flag is down by now, a cancel or a reported error ended the search during the
        // wait and gave its own message, which a second one would overwrite.
        if (!registered && isSearching) {
            GiveUp(Worded("lobby.match.register_failed"));
            cancelMatchButton.SetActive(false);
        }
    } catch (const std::exception& error) {
        Log::Error("[LobbyUI] Matchmaking failed: {0}", error.what());
        GiveUp(Worded("lobby.error", AuthManager::GetAuthErrorMessage(error)));
    }
}

// A match that was found already is abandoned too, and must not pass for the next one played.
Task<> MatchStarter::OnClickCancelMatch() {
    isSearching = false;
    // Must come before the session is shut down. A join still waiting in JoinMatchCo would see the
    // session end and go on to HandleJoinFailed, which may start a computer match that the player
    // has just called off.
    joining.Stop();
    if (auto* matchmaking = MatchmakingManager::Find(); matchmaking && matchmaking->Result().success)
        matchmaking->ResetState();
    co_await NetRunnerController::Instance().ShutdownAsync();
    // Looked up again and not kept from above, because the shutdown was awaited in between.
    if (auto* matchmaking = MatchmakingManager::Find()) co_await matchmaking->CancelMatchmakingAsync();
    status->Fail(Worded("lobby.match.cancelled"));
    cancelMatchButton.SetActive(false);
}

void MatchStarter::HandleMatchmakingStateChanged(MatchmakingState state) {
    if (!isSearching) return;
    switch (state) {
    case MatchmakingState::Waiting: return Report(Worded("lobby.match.finding"));
    case MatchmakingState::Matching: return Report(Worded("lobby.match.found"));
    case MatchmakingState::Matched: return Report(Worded("lobby.match.connecting"));
    case MatchmakingState::Connecting: return Report(Worded("lobby.match.server_connecting"));
    // Only the button changes; the message is left to whoever ended the search.
    case MatchmakingState::Cancelled: return cancelMatchButton.SetActive(false);
    default: return;
    }
}

void MatchStarter::HandleMatchmakingError(const std::string& error) {
    // A failed join is dealt with where it was begun.
    if (!isSearching || joining.IsRunning()) return;
    cancelMatchButton.SetActive(false);
    if (error == MatchmakingManager::TimeoutError) return GiveUp(Worded("lobby.match.timeout_retry"));
    // Of the two timeouts only this one leads to a computer opponent, and only if the setting
    // allows it. An error that is neither is shown as it came.
    if (error != MatchmakingManager::TimeoutSuggestingAiError) return GiveUp(Verbatim(error));
    if (!fallbackToAiOnTimeout) return GiveUp(Worded("lobby.match.not_found"));
    Log::Info("[Lobby] Matchmaking timeout → AI fallback");
    Report(Worded("lobby.match.timeout_ai"));
    StartFallbackAIMatch();
}

void MatchStarter::HandleMatchFound(const std::string&, const std::string& opponentName) {
    // The search was called off before the match arrived. The reset keeps its result from being
    // taken for that of the next search.
    if (!isSearching) return MatchmakingManager::Instance().ResetState();
    Report(Worded("lobby.match.vs", opponentName));
    AudioManager::Play(SFXType::MatchFound);
    cancelMatchButton.SetActive(false);
    joining = StartRoutine(JoinMatchCo());
}

// A successful join ends with the lobby, when the battle loads. Until then the opponent may still leave,
// and if that is the master, nobody will load it.
Routine MatchStarter::JoinMatchCo() {
    // By the next frame joining holds this routine, so HandleMatchmakingError sees a running join
    // and leaves connection errors to it.
    co_await NextFrame();
    const bool joined = co_await MatchmakingManager::Instance().ConnectToMatchedSessionAsync();
    if (joined) {
        // Both players may have become ready while the connection was awaited. The battle is then
        // loading, and its text must not be replaced.
        if (isSearching) Report(Worded("lobby.match.waiting_opponent"));
        // Ends when the session breaks or when the time is up, by default after 30 seconds. The
        // two are not told apart: either way the session is shut down and the join counts as
        // failed.
        auto broken = WaitUntil([this] { return IsSessionBroken(); }, opponentWaitSeconds);
        co_await broken;
        co_await NetRunnerController::Instance().ShutdownAsync();
    }
    HandleJoinFailed();
}

bool MatchStarter::IsSessionBroken() const {
    // Too few players is normal while the search lasts: 1 of 2 just means that the opponent is
    // still on the way. Once HandlePlayersReady has cleared isSearching, the same 1 of 2 means
    // that somebody left.
    const bool opponentLeft = !isSearching && curPlayers < expPlayers;
    return opponentLeft || !NetRunnerController::Instance().IsRunning();
}

void MatchStarter::HandleJoinFailed() {
    MatchmakingManager::Instance().ResetState();
    // Taken out and emptied in one step, so that a later join cannot report the reason of this
    // one.
    StatusText failure = std::exchange(sessionFailure, {});
    // Despite its name, the setting decides here for every failed join, whether or not the server
    // was full.
    if (!fallbackToAiOnCcuFull)
        return GiveUp(failure ? std::move(failure) : Worded("lobby.match.server_fail"));
    Log::Info("[Lobby] Connection failed after the match → AI fallback");
    Report(Worded("lobby.match.server_fail_ai"));
    StartFallbackAIMatch();
}

void MatchStarter::HandleMatchStarted() {
    status->SetStatus(Worded(autoLoadBattleOnMatch ? "lobby.session.waiting" : "lobby.session.started"));
}

void MatchStarter::HandleMatchFailed(const std::string& reason) {
    // The comparison is case-sensitive, so "CCU" alone would not find "MaxCcu".
    const bool serverFull = Mentions(reason, "MaxCcu") || Mentions(reason, "CCU");
    // Without a search both branches are skipped: a computer match learns of its failed start from
    // BeginSessionAsync. The fallback also stops a running join, so that HandleJoinFailed does not
    // start a second one.
    if (serverFull && fallbackToAiOnCcuFull && isSearching) {
        Log::Info("[Lobby] CCU full → AI fallback: {0}", reason);
        MatchmakingManager::Instance().ResetState();
        Report(Worded("lobby.match.ai_fallback"));
        StartFallbackAIMatch();
    } else if (isSearching) {
        // The search ends here. A join goes on from where it was begun, and says this again if it gives up.
        sessionFailure = serverFull                    ? Worded("lobby.match.server_busy")
                         : Mentions(reason, "Timeout") ? Worded("lobby.match.timeout")
                                                       : Worded("lobby.match.failed", ReasonInWords(reason));
        GiveUp(sessionFailure);
    }
}

void MatchStarter::HandlePlayerCountChanged(int current, int expected) {
    // Stored before any text is chosen, as IsSessionBroken and the loading text read the counts
    // whichever way they are shown.
    curPlayers = current;
    expPlayers = expected;
    if (!autoLoadBattleOnMatch) return status->SetStatus(Worded("lobby.session.players", current, expected));
    // A count of 0 is stored but not shown, so the last message stays.
    if (current > 0) Report(Worded("lobby.match.progress", current, expected));
}

void MatchStarter::HandlePlayersReady() {
    isSearching = false;
    if (!autoLoadBattleOnMatch) {
        // Without a battle to load, the join's time limit would later shut down a session that is
        // ready. With automatic loading the join keeps running, to notice an opponent who leaves
        // before the battle is there.
        joining.Stop();
        return status->Fail(Worded("lobby.session.ready"));
    }
    AudioManager::Play(SFXType::MatchFound);
    status->ShowLoadingPanel();
    // If no count has come yet both fields are 0, and the text gets 0 and 1 instead of 0 and 0.
    status->SetStatus(Worded("lobby.session.loading", curPlayers, std::max(1, expPlayers)));
    matchingPanel->OnMatchComplete();
    SceneRouter::Instance().LoadBattle();
}

void MatchStarter::Report(const StatusText& text) {
    status->SetStatus(text);
    // The status takes the StatusText itself, the panel only the words that it yields at this
    // moment.
    matchingPanel->SetMatchingState(text());
}

void MatchStarter::GiveUp(const StatusText& text) {
    GiveUp(text, text);
}

// Ends the search for the handlers first, then tells both displays. The panel stays open with the
// reason, since its OnMatchFailed does not hide it.
void MatchStarter::GiveUp(const StatusText& statusText, const StatusText& panelText) {
    isSearching = false;
    status->Fail(statusText);
    matchingPanel->OnMatchFailed(panelText());
}

} // namespace tessivar
