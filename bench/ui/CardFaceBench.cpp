#include "content/art/ArtManifest.h"
#include "support/ui/TestScreen.h"

#include <QQuickItem>
#include <benchmark/benchmark.h>

namespace tessivar {
namespace {

void ManifestLoad(benchmark::State& state) {
    TestRuntime runtime;
    for (auto _ : state)
        benchmark::DoNotOptimize(ArtManifest().Figures().Count());
}
BENCHMARK(ManifestLoad)->Name("Kit/ManifestLoad")->Unit(benchmark::kMillisecond);

// Advances the `step` of the item named "cards" and draws, once for each iteration.
void DrawSteps(benchmark::State& state, const std::string& qml) {
    TestScreen test;
    test.LoadQml(qml);
    auto& cards = test.pilot.Expect("cards");
    test.screen.Draw();
    int step = 0;
    for (auto _ : state) {
        cards.setProperty("step", ++step);
        test.pilot.Step();
        test.screen.Draw();
    }
}

// Eight cards whose figures have not been painted before.
void CardPage(benchmark::State& state) {
    DrawSteps(state, R"(Item { Grid { id: page; objectName: "cards"; property int step; columns: 4
        Repeater { model: 8; CardFace { cardId: 1000 + 8 * page.step + index } } } })");
}
BENCHMARK(CardPage)->Name("Kit/CardPage")->Iterations(6)->Unit(benchmark::kMillisecond);

// A fan of ten cards, all moving, in front of the backdrop.
void HandFrame(benchmark::State& state) {
    DrawSteps(state, Format(R"(NightBackdrop {{ Item {{ id: hand; objectName: "cards"; property int step
        anchors.fill: parent
        Repeater {{ model: 10; CardFace {{ cardId: 100 + index; cached: {0}; width: 220; x: 200 + 140 * index
            y: 700; rotation: 3 * index - 14 + Math.sin(hand.step / 9) }} }} }} }})",
                            state.range(0) ? "true" : "false"));
}
BENCHMARK(HandFrame)->Name("Kit/HandFrame")->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessivar
