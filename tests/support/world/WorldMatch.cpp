/*
 * Sets up a match whose peers each get a scene host: the first peer prepared draws on the virtual
 * screen, later ones in a shared guest window. The constructor starts play, lets the opening pass
 * when the whole battle scene is shown, and then hands out the turn. Later actions go through the
 * host's queue, and settling the match plays them out.
 */
#include "support/world/WorldMatch.h"

#include "battle/views/board/BoardWorldView.h"
#include "battle/views/board/BoardWorldViewBinder.h"
#include "content/audio/AudioManager.h"
#include "content/cards/UnitContent.h"
#include "content/text/LocaleManager.h"
#include "platform/runtime/Format.h"

#include <stdexcept>

namespace tessivar {
namespace {

// Long enough for the loading screen, the coin and the first banner to go.
constexpr double OpeningSeconds = 6;

// The shipped units of every element, which full boards are made of.
constexpr int FirstFillUnit = 100;
constexpr int LastFillUnit = 200;

// The first unit from `unitType` on that the content holds, going round from the last to the first.
int NextFillUnit(int unitType) {
    // Tries 101 types, so each in the range once: from 199 it goes 199, 200, 100 and on to 198.
    for (int tried = FirstFillUnit; tried <= LastFillUnit; ++tried, ++unitType) {
        if (unitType > LastFillUnit) unitType = FirstFillUnit;
        if (UnitContent::Has(unitType)) return unitType;
    }
    throw std::runtime_error(Format("The content holds no unit of type {0} to {1} to fill the boards with",
                                    FirstFillUnit, LastFillUnit));
}

} // namespace

// `WithScenes` runs while `match` is being initialised and uses the screen, the guest window and
// the list of hosts, so these must be declared before `match`.
WorldMatch::WorldMatch(Showing showing, MatchSetup setup, QSize size)
    : screen(size), match(WithScenes(showing, std::move(setup))) {
    match.StartPlaying();
    if (showing == Showing::BattleScene) match.RunFor(OpeningSeconds);
    match.GiveTurnTo(0);
}

WorldMatch::~WorldMatch() {
    // Members are destroyed in reverse order of declaration, so the hosts would otherwise outlive
    // the match whose runtimes they were made with.
    hosts.clear();
}

MatchSetup WorldMatch::WithScenes(Showing showing, MatchSetup setup) {
    guestWindow.resize(screen.Window().size());
    setup.settings.enableAI = false;
    setup.settings.turnDurationSeconds = 3600;
    setup.prepare = [this, showing, prepare = setup.prepare](TestPeer& peer) {
        if (prepare) prepare(peer);
        auto& scenes = peer.runtime.scenes;
        scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
        scenes.Persistent().Add<AudioManager>();
        // Must be chosen before the new host is added, or the list would never be empty here.
        QQuickWindow& window = hosts.empty() ? screen.Window() : guestWindow;
        SceneHost& host = *hosts.emplace_back(std::make_unique<SceneHost>(peer.runtime, window));
        scenes.Register("Battle", [&peer](Scene& scene) { peer.BuildBattleScene(scene); });
        scenes.OnSceneLoaded.Subscribe(host, [&host, showing] {
            if (showing == Showing::BattleScene)
                host.AddPersistent("BattleHud", "BattleScene");
            else
                host.AddPersistent("BattleViews", "BattleWorld");
        });
    };
    return setup;
}

BoardWorldView& WorldMatch::Board(TestPeer& peer, int side) {
    return *peer.runtime.services.Find<BoardWorldViewBinder>()->GetBoardView(side);
}

UnitView& WorldMatch::Unit(TestPeer& peer, int side, int index) {
    return *Board(peer, side).GetUnitByDataIndex(index);
}

void WorldMatch::FillBoards() {
    int unitType = FirstFillUnit;
    for (int cell = 0; cell < SideCount * CellCount; ++cell, unitType += 2) {
        unitType = NextFillUnit(unitType);
        // The sides alternate, and steps of 5 modulo `CellCount` reach each cell once as long as 5
        // does not divide `CellCount`.
        match.Place(cell % SideCount, cell / SideCount * 5 % CellCount, unitType);
    }
    match.Settle();
}

void WorldMatch::Enqueue(GameAction action) const {
    match.Host()->ActionQueue()->EnqueueAction(action);
}

void WorldMatch::Resolve(GameAction action) {
    Enqueue(std::move(action));
    match.Settle();
}

} // namespace tessivar
