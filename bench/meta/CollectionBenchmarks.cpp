#include <benchmark/benchmark.h>

#include "backend/BackendServices.h"
#include "backend/player/UserDataManager.h"
#include "meta/collection/CollectionPaginationView.h"
#include "support/cloud/TestCloud.h"
#include "support/ui/TestScreen.h"

namespace tessivar {
namespace {

// Times a tap in the deck builder until the new page is drawn, without the slide. The whole catalogue is
// shown, so nearly every card is painted for the first time, and in greyscale.
void TapThrough(benchmark::State& state, std::string (*buttonFor)(int turn)) {
    TestCloud cloud;
    TestScreen test;
    cloud.Install();
    AddBackendServices(test.runtime.scenes.Persistent());
    test.pilot.WaitUntil([] { return UserDataManager::Instance().IsLoaded(); });
    test.runtime.Await(UserDataManager::Instance().GrantStarterContentAsync());
    test.LoadQml("import Tessivar.Meta; Item { DeckManager { visible: true } }");
    test.pilot.Tap("decks.edit");
    test.pilot.Tap("builder.mode");
    test.pilot.Wait(3);
    test.screen.Draw();
    FindComponent<CollectionPaginationView>()->useSlideAnimation = false;

    int turn = 0;
    for (auto _ : state) {
        test.pilot.Tap(buttonFor(turn++));
        test.screen.Draw();
    }
}

BENCHMARK_CAPTURE(TapThrough, turn, [](int) { return std::string("collection.next"); })
    ->Name("Screens/CollectionPage/turn")
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TapThrough, filter, [](int turn) { return Format("filter.cost.{0}", 2 + turn); })
    ->Name("Screens/CollectionPage/filter")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessivar
