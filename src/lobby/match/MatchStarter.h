#pragma once

#include <optional>
#include <string>

#include "lobby/LobbyStatus.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class MatchingPanel;
enum class MatchmakingState;
struct AIDeckPoolSO;
struct ComputerMatch;

// Starts the lobby's matches: against the computer, the tutorial, and the PvP search with its fallback to
// a computer opponent. Each starts a session, fills the match context and has the battle loaded.
class MatchStarter : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<LobbyStatus>, status);
    SCENE_REF(Link<MatchingPanel>, matchingPanel);
    // The lobby's own way into a PvP search, beside the matching panel's. The cancel button shows while a
    // search started there may still be called off.
    SCENE_REF(Button, quickMatchButton);
    SCENE_REF(Button, cancelMatchButton);
    SCENE_SETTING(bool, autoLoadBattleOnMatch) = true;
    SCENE_SETTING(bool, fallbackToAiOnTimeout) = true;
    SCENE_SETTING(bool, fallbackToAiOnCcuFull) = true;
    SCENE_SETTING(float, fallbackAiSkillLevel) = 0.8f;
    // A matched opponent who has not joined after this long counts as a failed join.
    SCENE_SETTING(float, opponentWaitSeconds) = 30;
    // The computer's decks for a fallback match by rating; the shipped pool when the scene sets none. Without
    // a pool, the fallback plays a random element.
    const AIDeckPoolSO* aiDeckPool = nullptr;

    // The computer opponent last chosen in this lobby: its deck's element (empty for none) and the
    // challenge's difficulty (0 for none). A match started straight from a deck plays it again.
    std::string selectedAiDeckElement;
    int selectedDifficulty = 0;
    void SetAiDeckElement(std::string element);

    // Both play the chosen opponent.
    Task<> StartAIMatch();
    Task<> StartTutorialMatch();

private:
    void Awake() override;

    void HandleMatchingPanelMatchRequest();
    void HandleMatchingPanelCancel();
    Task<> OnClickQuickMatch();
    Task<> OnClickCancelMatch();
    Task<> StartFallbackAIMatch();
    struct SessionStart {
        bool started = false;
        // The message of an exception that stopped the start.
        std::optional<std::string> error;
    };
    static Task<SessionStart> BeginSessionAsync(const Owner& owner, ComputerMatch match);

    void HandleMatchmakingStateChanged(MatchmakingState state);
    void HandleMatchmakingError(const std::string& error);
    void HandleMatchFound(const std::string& sessionName, const std::string& opponentName);
    Routine JoinMatchCo();
    bool IsSessionBroken() const;
    void HandleJoinFailed();

    void HandleMatchStarted();
    void HandleMatchFailed(const std::string& reason);
    void HandlePlayerCountChanged(int current, int expected);
    void HandlePlayersReady();

    void Report(const StatusText& text);
    void GiveUp(const StatusText& text);
    void GiveUp(const StatusText& statusText, const StatusText& panelText);

    RoutineHandle joining;
    // From the start of a search until it ends, or both players are in the session.
    bool isSearching = false;
    // Why the session of a join failed, when it said. Set as the session fails, which ends the start that the
    // join awaits, and taken by the join as it gives up.
    StatusText sessionFailure;
    int curPlayers = 0;
    int expPlayers = 0;
};

} // namespace tessivar
