#include <array>

#include <benchmark/benchmark.h>

#include "DrivenGame.h"

namespace tessivar {
namespace {

constexpr std::array Opponents{"Fire", "Water", "Nature", "Dark", "Light"};

QByteArray MatchAgainst(const char* opponent) {
    return QByteArray(R"(ready lobby.battle
        tap lobby.battle
        ready decks.play
        tap decks.play
        ready modes.pve
        tap modes.pve
        ready opponents.ELEMENT
        tap opponents.ELEMENT
        ready challenge.normal
        tap challenge.normal
        until mulligan
        autoplay
        ready result.confirm
        tap result.confirm
        until lobby
        gone fade)")
        .replace("ELEMENT", opponent);
}

// Resident memory over matches in a row, played by taps in a window of the default size and drawn by the
// software renderer. It is read in the lobby after every tenth match; the caches fill during the first ten.
void MatchesInARow(benchmark::State& state) {
    for (auto _ : state) {
        DrivenGame game({"--size", "1600x900", "--draw-every", "120"});
        bool isRunning = game.Show(R"(language ko
            profile {"displayName": "Tester", "tutorialCompleted": true, "lobbyTutorialDone": true}
            profile {"campaignCompleted": true, "freePveUnlocked": true}
            ready title.start
            tap title.start)");
        for (int match = 1; isRunning && match <= state.range(); ++match) {
            isRunning = game.Show(MatchAgainst(Opponents[match % Opponents.size()]));
            if (match % 10 == 0)
                state.counters["MB_after_" + std::to_string(match)] = game.Megabytes("VmRSS");
        }
        state.counters["MB_peak"] = game.Megabytes("VmHWM");
        if (!isRunning) state.SkipWithError("the game did not get there");
    }
}
BENCHMARK(MatchesInARow)
    ->Name("Memory/MatchesInARow")
    ->Arg(1)
    ->Arg(50)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace tessivar
