#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "support/ui/Pilot.h"

namespace tessivar {

// The whole game on a virtual screen. A frame that logs a warning or an error, or asks for a text
// that is missing, throws `PilotError`, and so does a screen that shows a text's key in its place. The
// warnings with which a battle marks its ordinary course (a turn that ran out, the end of the match, the way
// back to the lobby, the end of its session) are expected. With a server it runs in real time.
class Drive {
public:
    Drive(LaunchOptions options, QSize size, VirtualScreen::Kind kind = VirtualScreen::Kind::Virtual);

    // Ends the game and starts it again on the same data folder.
    void Restart();
    // Ends the game, which must also go without a fault.
    void Finish();
    // Starts the game again after `Finish`.
    void Start();

    // Lines of the log that contain the text are expected from now on.
    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    void ThrowIfFaulty();
    // Notes each shown text that is a key of the texts, or reads like one of a feature that has texts.
    void CheckShownTexts();

    // From now on every `frames`th frame is drawn, as a window would draw them all.
    void DrawEvery(int frames) { drawInterval = frames; }

    Pilot& GetPilot() { return *pilot; }
    const LaunchOptions& Options() const { return options; }

private:
    void Note(LogLevel level, const std::string& line);
    void KeepRealTime();

    LaunchOptions options;
    VirtualScreen screen;
    std::vector<std::string> allowed{
        "[BattleNetGameManager] Turn TIMEOUT by ", "[BattleNetGameManager] MATCH ENDED | ",
        "[BattleNetGameManager] OnPlayerLeft: ", "[BattleNetGameManager] ReturnLobbyTimer expired (host)",
        "[BattleNetGameManager] LoadLobbyLocal (", "[NetRunnerController] OnShutdown: ",
        // The records that a client's mirror leaves to the views, and summons that find the board full.
        "[StreamPlayer] Unhandled action type: OnCardDrawTrigger",
        "[StreamPlayer] Unhandled action type: PatternFX", "[StreamPlayer] Unhandled action type: AreaFX",
        "[ClientGameState] Invalid index: -1", "[ActionQueue] SummonToken: no empty cell for token ",
        "[ActionQueue] SummonRandom: no empty cell",
        // Every unit's entrance, which has no manager to hand its on-play effect to.
        "[UnitView] OnSpawnComplete: GM is null!"};
    std::vector<std::string> faults;
    int drawInterval = 0;
    Owner listening;
    std::unique_ptr<Game> game;
    std::unique_ptr<Pilot> pilot;
    std::chrono::steady_clock::time_point nextFrame;
};

} // namespace tessivar
