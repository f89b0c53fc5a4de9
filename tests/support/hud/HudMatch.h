#pragma once

#include "support/net/TestMatch.h"
#include "support/ui/Pilot.h"
#include "ui/scene/SceneHost.h"

namespace tessivar {

// A match in which one peer, whose runtime is current, shows the real battle screen. The other peer has no
// screen, and moves only when it is told to.
class HudMatch {
public:
    // Changes the battle screen as it appears, before the match reaches it.
    using ScreenChange = std::function<void(SceneHost& host, QQuickItem& battle)>;

    explicit HudMatch(MatchSetup setup, int playerSide = 0, QSize size = {1280, 720},
                      ScreenChange change = {});
    ~HudMatch();

    // Keeps both opening hands and waits for the first turn.
    void KeepHands();
    // The same, and then it is the player's turn, with ten energy and these cards.
    void Arrange(const std::vector<CardId>& hand);
    // Until everything has been played and shown.
    void Settle();

    // Each leaves a moment before the next tap. Cells are the battle's indexes.
    void TapCard(int slot);
    void TapCell(int cellSide, int cell);

    const int side;
    const int enemy;
    VirtualScreen screen;

private:
    MatchSetup WithScreen(MatchSetup setup);

    ScreenChange change;
    std::unique_ptr<SceneHost> host;

public:
    TestMatch match;
    // Steps both peers.
    Pilot pilot{screen, match.PeerOf(side).runtime};

private:
    Runtime::Scope onPlayer{pilot.runtime};
};

} // namespace tessivar
