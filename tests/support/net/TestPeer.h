#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "actionqueue/ActionQueueManager.h"
#include "actionqueue/stream/ActionStreamPlayer.h"
#include "actionqueue/stream/ClientGameState.h"
#include "net/BattleComponents.h"
#include "net/BattleMatch.h"
#include "net/BattleNetGameManager.h"
#include "net/LocalPlayerState.h"
#include "net/ports/IPlayerDecks.h"
#include "platform/realtime/SessionRunner.h"
#include "support/net/FakeScreen.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {

// A pointer that keeps its runtime current for as long as it lives: for one expression, or held in a
// variable.
template <class T>
class InRuntime {
public:
    InRuntime(Runtime& runtime, T& target) : scope(runtime), target(target) {}

    T* operator->() const { return &target; }
    T& operator*() const { return target; }

private:
    Runtime::Scope scope;
    T& target;
};

// One device in a match: a runtime with a session, a Battle scene, a player's decks and an input state.
// `peer->RequestEndTurn()` calls its battle manager with its runtime current.
class TestPeer final : private IPlayerDecks {
public:
    explicit TestPeer(std::uint64_t seed);
    ~TestPeer() override;

    // Gives the player this one deck, selected; or, with no cards, no deck at all.
    void SelectDeck(std::vector<int> cards);

    // Adds the battle's components; for a test that registers a Battle scene of its own.
    void BuildBattleScene(Scene& scene);

    // True while the Battle scene is loaded and its manager spawned. The accessors below need the scene.
    bool IsInBattle() const { return manager && manager->IsNetSpawned(); }
    InRuntime<BattleNetGameManager> operator->() { return {runtime, Manager()}; }
    InRuntime<BattleMatch> Match() { return {runtime, Manager().Match()}; }
    BattleNetGameManager& Manager() const { return components->manager; }
    const BattleComponents& Components() const { return *components; }
    const BattleState& State() const { return Manager().State(); }

    PlayerRef Player() const { return runner->LocalPlayer(); }
    int Side() const { return input.MySide(); }
    // The hand as this player was last told it.
    const Hand& OwnHand() const { return input.told.hand; }

    TestRuntime runtime;
    std::unique_ptr<SessionRunner> runner;
    FakeInputState input;
    PlayerDecks decks;

    // These apply from the next load of the Battle scene.
    BattleSettings settings;
    bool keepsQueuePauses = false;
    bool hasBoardView = false;
    Ref<FakeBoardView> boardView;

    // What `LocalPlayerState` announced at the end of the match.
    std::optional<bool> didWin;

private:
    PlayerDecks DecksForBattle() const override { return decks; }

    std::optional<BattleComponents> components;
    Ref<BattleNetGameManager> manager;
    Owner provided;
};

} // namespace tessivar
