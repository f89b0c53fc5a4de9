#include <chrono>
#include <functional>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "battle/views/effects/BattleVFXManager.h"
#include "battle/views/unit/UnitView.h"
#include "support/world/WorldMatch.h"

namespace tessivar {
namespace {

// Of all the process's threads: each hand-off of drawing to Qt's thread pool and back costs a few.
long ContextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Each second an area spell covers a whole board, and meanwhile a unit attacks and three are hit.
void KeepEffectsPlaying(WorldMatch& world, int frame) {
    const int round = frame / 60;
    const int side = round % SideCount;
    const auto element = static_cast<Element>(1 + round % 5);
    const auto& vfx = BattleVFXManager::Instance();
    UnitView& target = world.Unit(side, frame / 20 % CellCount);
    if (frame % 60 == 0) {
        vfx.PlayAreaSpellFX(side, element);
        world.Unit(OtherSide(side), round % CellCount).PlayAttackAnimation(target.WorldPosition(), {}, {});
    }
    if (frame % 20 == 0) {
        vfx.PlayImpactFX(target, Tribe::Beast, element);
        vfx.SpawnDamagePopup(target.WorldPosition(), 3);
        target.PlayHitAnimation();
    }
}

// The whole battle scene with 24 units, at 1280 x 720 in the software renderer. "update_ms" is the part of a
// frame that is not drawing, and "switches" the context switches of a frame. Under callgrind the frames alone
// are counted, in the first part that it writes.
void BattleFrame(benchmark::State& state) {
    WorldMatch world(Showing::BattleScene);
    world.FillBoards();
    world.pilot.Wait(3);
    world.screen.Draw();

    std::chrono::duration<double, std::milli> updating{};
    int frame = 0;
    const long switchesBefore = ContextSwitches();
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        KeepEffectsPlaying(world, frame++);
        world.pilot.Step();
        updating += std::chrono::steady_clock::now() - start;
        world.screen.Draw();
    }
    CALLGRIND_DUMP_STATS_AT("Screens/BattleFrame");
    state.counters["update_ms"] = {updating.count(), benchmark::Counter::kAvgIterations};
    state.counters["switches"] = {static_cast<double>(ContextSwitches() - switchesBefore),
                                  benchmark::Counter::kAvgIterations};
}
BENCHMARK(BattleFrame)->Name("Screens/BattleFrame")->Iterations(600)->Unit(benchmark::kMillisecond);

// Steps and draws the frames of the benchmark, and counts those in which anything changed: a window drawn by
// OpenGL draws the whole scene in each of them, and only in them. "cpu_at_60fps" is the share of one core
// that it takes to show them at 60 frames a second; "switches" as above.
void CountRedraws(benchmark::State& state, const char* name, WorldMatch& world,
                  const std::function<void(int)>& beforeFrame) {
    int redraws = 0;
    int frame = 0;
    const long switchesBefore = ContextSwitches();
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        beforeFrame(frame++);
        world.pilot.Step();
        redraws += world.screen.Changed() ? 1 : 0;
        world.screen.Draw();
    }
    CALLGRIND_DUMP_STATS_AT(name);
    static_cast<void>(name);
    const double seconds = static_cast<double>(state.iterations()) / 60;
    state.counters["cpu_at_60fps"] = {seconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
    state.counters["redraws_a_second"] = redraws / seconds;
    state.counters["switches"] = {static_cast<double>(ContextSwitches() - switchesBefore),
                                  benchmark::Counter::kAvgIterations};
}

// The same board while nobody moves, in the seconds after a touch: only the figures' breath, the braziers
// and the motes. A touch every five seconds keeps that motion from coming to rest.
void IdleBattle(benchmark::State& state) {
    WorldMatch world(Showing::BattleScene);
    world.FillBoards();
    world.pilot.Wait(3);
    world.screen.Draw();
    CountRedraws(state, "Screens/IdleBattle", world, [&](int frame) {
        if (frame % 300 == 0) world.match.Host().runtime.clock.NoteActivity();
    });
}
BENCHMARK(IdleBattle)->Name("Screens/IdleBattle")->Iterations(600)->Unit(benchmark::kMillisecond);

// The same board once nothing has been touched or moved for long enough that the ambient motion has come to
// rest.
void RestingBattle(benchmark::State& state) {
    WorldMatch world(Showing::BattleScene);
    world.FillBoards();
    const auto& clock = world.match.Host().runtime.clock;
    if (!world.pilot.WaitUntil([&] { return clock.AtRest(); })) state.SkipWithError("the battle never rests");
    // Two frames first, so that all that the last step of ambient time changed has been drawn.
    for (int frame = 0; frame < 2; ++frame) {
        world.pilot.Step();
        world.screen.Draw();
    }
    CountRedraws(state, "Screens/RestingBattle", world, [](int) {});
}
BENCHMARK(RestingBattle)->Name("Screens/RestingBattle")->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessivar
