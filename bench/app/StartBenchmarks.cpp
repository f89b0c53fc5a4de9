#include <chrono>
#include <iterator>
#include <optional>

#include <benchmark/benchmark.h>

#include "DrivenGame.h"
#include "platform/runtime/Format.h"

// Each iteration is a new process on a new data folder and without Qt's cache of compiled QML.
namespace tessivar {
namespace {

template <class Action>
void Measure(benchmark::State& state, Action action) {
    const auto start = std::chrono::steady_clock::now();
    if (!action()) state.SkipWithError("the game did not get there");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// The wall and processor time that the game took for the commands; a failure skips the benchmark.
struct Took {
    double seconds = 0;
    double cpuSeconds = 0;

    Took& operator+=(const Took& more) {
        seconds += more.seconds;
        cpuSeconds += more.cpuSeconds;
        return *this;
    }
};

Took Timed(benchmark::State& state, DrivenGame& game, const std::string& commands) {
    const double cpuBefore = game.CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    if (!game.Show(QByteArray::fromStdString(commands))) state.SkipWithError("the game did not get there");
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            game.CpuSeconds() - cpuBefore};
}

// Wall time is the iteration's; the game's processor time, steadier on a busy machine, is beside it.
void Record(benchmark::State& state, const Took& took, int actions = 1) {
    state.SetIterationTime(took.seconds / actions);
    state.counters["cpu_ms"] = benchmark::Counter(state.counters["cpu_ms"] + 1000 * took.cpuSeconds / actions,
                                                  benchmark::Counter::kAvgIterations);
}

// A player past the tutorial and the tour, in the lobby with the starter deck and the shop open.
void EnterLobby(DrivenGame& game) {
    game.Show(R"(language ko
        profile {"displayName": "Tester", "tutorialCompleted": true, "lobbyTutorialDone": true}
        profile {"shopUnlocked": true}
        ready title.start
        tap title.start
        ready lobby.battle
        wait 1)");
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
        Record(state, Timed(state, game, "tap title.start\nuntil lobby.battle"));
    }
}
BENCHMARK(LobbyLoad)
    ->Name("Screens/LobbyLoad")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Timed the first time, and again once it has been seen.
void FirstAndAgain(benchmark::internal::Benchmark* timing) {
    timing->ArgName("again")->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

struct LobbyScreen {
    const char* button;
    const char* screen;
    const char* close;
};
constexpr LobbyScreen LobbyScreens[]{
    {"lobby.decks", "decks", "decks.back"},
    {"lobby.shop", "shop", "shop.back"},
    {"lobby.campaign", "campaign", "campaign.back"},
    {"lobby.achievements", "achievements", "achievements.back"},
    {"lobby.mail", "mailbox", "mailbox.close"},
    {"lobby.settings", "settings", "settings.close"},
};

// The time from a tap on the lobby's button to the first frame of its screen, and from a tap on the screen's
// way back to the first frame of the lobby: a mean over the lobby's screens, opened for the first time or
// again once each has been seen.
void LobbySwitch(benchmark::State& state) {
    const bool isAgain = state.range(0) != 0;
    for (auto _ : state) {
        DrivenGame game;
        EnterLobby(game);
        if (isAgain)
            for (const auto& [button, screen, close] : LobbyScreens)
                game.Show(
                    Format("tap {0}\nuntil {1}\nwait 0.5\ntap {2}\ngone {1}", button, screen, close).c_str());
        Took took;
        for (const auto& [button, screen, close] : LobbyScreens) {
            took += Timed(state, game, Format("tap {0}\nuntil {1}", button, screen));
            game.Show("wait 0.5");
            took += Timed(state, game, Format("tap {0}\ngone {1}", close, screen));
            game.Show("wait 0.5");
        }
        Record(state, took, 2 * static_cast<int>(std::size(LobbyScreens)));
    }
}
BENCHMARK(LobbySwitch)->Name("Screens/LobbySwitch")->Apply(FirstAndAgain);

// The time from a tap on a card of the collection to the first frame of it enlarged, the first time and as
// it is opened again after a page of the collection was turned.
void CardZoom(benchmark::State& state) {
    const bool isAgain = state.range(0) != 0;
    for (auto _ : state) {
        DrivenGame game;
        EnterLobby(game);
        game.Show("tap lobby.decks\nready decks.edit\ntap decks.edit\nready builder.mode\ntap "
                  "builder.mode\nwait 1");
        if (isAgain)
            game.Show("tap collection.card\nuntil detail.name\ntap detail.close\nwait 1\n"
                      "tap collection.next\nwait 1\ntap collection.previous\nwait 1");
        Record(state, Timed(state, game, "tap collection.card\nuntil detail.name"));
    }
}
BENCHMARK(CardZoom)->Name("Screens/CardZoom")->Apply(FirstAndAgain);

} // namespace
} // namespace tessivar
