/*
 * Sets up one player's runtime with its services and session runner, and rebuilds the battle's
 * components each time the Battle scene loads.
 */
#include "support/net/TestPeer.h"

namespace tessivar {

TestPeer::TestPeer(std::uint64_t seed) : runtime(seed), runner(std::make_unique<SessionRunner>()) {
    runtime.services.Provide<IBattleInputState>(provided, input);
    runtime.services.Provide<IPlayerDecks>(provided, *this);
    runtime.scenes.Register("Battle", [this](Scene& scene) { BuildBattleScene(scene); });
}

TestPeer::~TestPeer() {
    // The scene and the runner are taken down in this order while the runtime is still current;
    // left to the members' own destruction, they would go without that scope.
    const auto scope = runtime.Enter();
    runtime.scenes.Active().Clear();
    runner.reset();
}

void TestPeer::SelectDeck(std::vector<int> cards) {
    decks = {.isLoaded = true};
    if (cards.empty()) return;
    decks.selectedDeckId = "deck";
    decks.decks.push_back({"deck", "Deck", std::move(cards)});
}

void TestPeer::BuildBattleScene(Scene& scene) {
    components.emplace(AddBattleComponents(scene, settings));
    manager = &components->manager;
    if (hasBoardView) boardView = &scene.Add<FakeBoardView>();
    if (!keepsQueuePauses) {
        components->actionQueue.minActionDelay = 0;
        components->streamPlayer.SetMinDelay(0);
    }
    // Forgets the last battle's result, so a value here belongs to the present one.
    didWin.reset();
    components->localPlayer.OnMatchEnded.Subscribe(provided, [this](bool won) { didWin = won; });
}

} // namespace tessivar
