#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/cloud/socket/ServerUrl.h"
#include "platform/runtime/Format.h"
#include "support/server/ServerProcess.h"

namespace tessivar {

// A game in a process of its own, which takes its taps from the test. It stands still whenever it has run
// out of them, so during a battle it must always have been given enough.
class GameProcess : public ChildProcess {
public:
    GameProcess(const ServerUrl& server, const std::string& dataDir, int seed)
        : ChildProcess({std::filesystem::path(ServerProgram()).replace_filename("tessivar-drive"),
                        "--verbose", "--server", server.ToString(), "--data-dir", dataDir, "--seed",
                        std::to_string(seed), "-"}) {}

    // Returns at once; the game works through the script meanwhile.
    void Run(const std::string& script) const { Send(script + "\n"); }

    // Ends in the deck browser, with PvP unlocked.
    void Register(std::string_view name, int rating) const {
        Run("language en");
        Run(R"(profile {"tutorialCompleted": true, "lobbyTutorialDone": true, "pvpUnlocked": true, "rating": )" +
            std::to_string(rating) + "}");
        Run(Format(R"(include tests/journeys/lobby/enter.steps
                      until nickname
                      type {0}
                      ready nickname.confirm
                      tap nickname.confirm
                      until lobby.name {0}
                      until lobby.battle Deck:
                      include tests/pvp/speed-deck.steps
                      say Registered.)",
                   name));
    }

    bool IsMaster() { return AwaitLine("Spawned: authority=").starts_with("True"); }
};

// Registers both, pairs them, and has them play their first turns; both say "Playing." then.
inline void StartPlaying(GameProcess& alice, GameProcess& bruno) {
    alice.Register("Alice", 1190);
    bruno.Register("Bruno", 1210);
    alice.AwaitLine("Registered.");
    bruno.AwaitLine("Registered.");
    for (auto* game : {&alice, &bruno})
        game->Run("include tests/pvp/search.steps");
    alice.Run("until enemy.name Bruno\n expect player.name Alice");
    bruno.Run("until enemy.name Alice\n expect player.name Bruno");
    for (auto* game : {&alice, &bruno})
        game->Run("play 3\n say Playing.");
}

} // namespace tessivar
