#pragma once

#include <string_view>

#include "platform/realtime/ShutdownReason.h"

namespace tessivar {

class BattleMatch;

// The ways this peer gets out of a battle: the timer after its end, the player's wish, or a session that
// ends under it.
class Departure {
public:
    explicit Departure(BattleMatch& match) : match(match) {}

    // Kept by the runtime, since the result is shown after the battle has despawned.
    static bool LastMatchWasDisconnect();
    static void SetLastMatchWasDisconnect(bool value);
    // This peer's own link, or the server, broke in the middle of the last match, which therefore has no
    // result for it. Cleared with the flag above.
    static bool LastMatchLostConnection();

    void ReturnToLobbyIfDue();
    void RequestLeaveToLobby();

    // A lost link is reported as a disconnection and then as a shutdown; the first report counts.
    void OnSessionEnded(std::string_view how, ShutdownReason reason);

private:
    void HandleDisconnectMidMatch(std::string_view reason);
    void LoadLobbyLocal(std::string_view why);

    BattleMatch& match;
    bool hasSessionEnded = false;
    bool isLoadingLobby = false;
    bool hasAskedToLeave = false; // once per match
};

} // namespace tessivar
