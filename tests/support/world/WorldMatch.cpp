#include "support/world/WorldMatch.h"

#include "battle/views/board/BoardWorldView.h"
#include "battle/views/board/BoardWorldViewBinder.h"
#include "content/audio/AudioManager.h"
#include "content/cards/UnitContent.h"
#include "content/text/LocaleManager.h"

namespace tessivar {

WorldMatch::WorldMatch(MatchSetup setup, QSize size) : screen(size), match(WithWorlds(std::move(setup))) {
    match.StartPlaying();
    match.GiveTurnTo(0);
}

WorldMatch::~WorldMatch() {
    hosts.clear();
}

MatchSetup WorldMatch::WithWorlds(MatchSetup setup) {
    setup.settings.enableAI = false;
    setup.settings.turnDurationSeconds = 3600;
    setup.prepare = [this, prepare = setup.prepare](TestPeer& peer) {
        if (prepare) prepare(peer);
        auto& scenes = peer.runtime.scenes;
        scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
        scenes.Persistent().Add<AudioManager>();
        QQuickWindow& window = hosts.empty() ? screen.Window() : guestWindow;
        SceneHost& host = *hosts.emplace_back(std::make_unique<SceneHost>(peer.runtime, window));
        scenes.Register("Battle", [&peer](Scene& scene) { peer.BuildBattleScene(scene); });
        scenes.OnSceneLoaded.Subscribe(host, [&host] { host.AddPersistent("BattleViews", "BattleWorld"); });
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
    int unitType = 100;
    for (int cell = 0; cell < SideCount * CellCount; ++cell, unitType += 2) {
        while (!UnitContent::Has(unitType))
            unitType = unitType < 200 ? unitType + 1 : 100;
        match.Place(cell % SideCount, cell / SideCount * 5 % CellCount, unitType);
    }
    match.Settle();
}

void WorldMatch::Enqueue(GameAction action) const {
    match.Host()->ActionQueue()->EnqueueAction(std::move(action));
}

void WorldMatch::Resolve(GameAction action) {
    Enqueue(std::move(action));
    match.Settle();
}

} // namespace tessivar
