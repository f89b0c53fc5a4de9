#include <chrono>
#include <optional>

#include <benchmark/benchmark.h>

#include "DrivenGame.h"

// Each iteration is a new process on a new data folder and without Qt's cache of compiled QML.
namespace tessivar {
namespace {

template <class Action>
void Measure(benchmark::State& state, Action action) {
    const auto start = std::chrono::steady_clock::now();
    if (!action()) state.SkipWithError("the game did not get there");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void ColdStart(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<DrivenGame> game;
        Measure(state, [&] { return game.emplace().Show("until title.logo"); });
    }
}
BENCHMARK(ColdStart)
    ->Name("Screens/ColdStart")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void LobbyLoad(benchmark::State& state) {
    for (auto _ : state) {
        DrivenGame game;
        game.Show(R"(language ko
            profile {"displayName": "Tester", "tutorialCompleted": true, "lobbyTutorialDone": true}
            ready title.start
            wait 1)");
        Measure(state, [&] { return game.Show("tap title.start\nuntil lobby.battle"); });
    }
}
BENCHMARK(LobbyLoad)
    ->Name("Screens/LobbyLoad")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessivar
