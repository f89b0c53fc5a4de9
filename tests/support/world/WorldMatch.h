#pragma once

#include <QQuickWindow>

#include "actionqueue/GameAction.h"
#include "support/net/TestMatch.h"
#include "support/ui/Pilot.h"
#include "ui/scene/SceneHost.h"

namespace tessivar {

class BoardWorldView;
class UnitView;

// The whole battle scene, or the world alone, in which a tap starts nothing and no widget covers a pixel.
enum class Showing { BattleScene, WorldAlone };

// A match in its first turn, which every peer shows. Nobody moves unless told to.
// The host's scene is on a virtual screen, and its runtime is current.
class WorldMatch {
public:
    explicit WorldMatch(Showing showing, MatchSetup setup = {}, QSize size = {1280, 720});
    ~WorldMatch();

    static BoardWorldView& Board(TestPeer& peer, int side);
    static UnitView& Unit(TestPeer& peer, int side, int index);
    UnitView& Unit(int side, int index) const { return Unit(match.Host(), side, index); }

    // Fills both boards with units of every element.
    void FillBoards();
    // Hands an action to the host's queue.
    void Enqueue(GameAction action) const;
    // The same, and waits until every peer has played it and all it causes.
    void Resolve(GameAction action);

    VirtualScreen screen;

private:
    MatchSetup WithScenes(Showing showing, MatchSetup setup);

    QQuickWindow guestWindow;
    std::vector<std::unique_ptr<SceneHost>> hosts;

public:
    TestMatch match;
    // Steps only the host.
    Pilot pilot{screen, match.Host().runtime};

private:
    Runtime::Scope onHost{match.Host().runtime};
};

} // namespace tessivar
