/*
 * Runs a match in which one peer has the battle screen, and drives that screen through a Pilot.
 * The constructor hooks the screen into the match's setup, so it is built while the match is being
 * made. Each step of the pilot then moves the other peer and the network along as well, which the
 * waits in KeepHands and Settle depend on.
 */
#include "support/hud/HudMatch.h"

#include "content/audio/AudioManager.h"
#include "content/text/LocaleManager.h"
#include "support/hud/TapPlayer.h"

namespace tessivar {

HudMatch::HudMatch(MatchSetup setup, int playerSide, QSize size, ScreenChange change)
    : side(playerSide), enemy(OtherSide(playerSide)), screen(size), change(std::move(change)),
      match(WithScreen(std::move(setup))) {
    pilot.afterStep = [this] {
        if (match.HasGuest()) match.PeerOf(enemy).runtime.Step();
        match.Network().Advance(Runtime::FrameSeconds);
    };
}

HudMatch::~HudMatch() {
    // The host is declared before the match and would otherwise be destroyed after it, although it
    // was built on the runtime of one of the match's peers.
    host.reset();
}

MatchSetup HudMatch::WithScreen(MatchSetup setup) {
    setup.prepare = [this, prepare = setup.prepare, nextSide = 0](TestPeer& peer) mutable {
        if (prepare) prepare(peer);
        // The counter tells the peers apart by the order in which they are prepared: for side 1
        // the first call stops here and the second builds the screen.
        if (nextSide++ != side) return;
        auto& scenes = peer.runtime.scenes;
        scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
        scenes.Persistent().Add<AudioManager>();
        host = std::make_unique<SceneHost>(peer.runtime, screen.Window());
        scenes.Register("Battle", [&peer](Scene& scene) { peer.BuildBattleScene(scene); });
        scenes.OnSceneLoaded.Subscribe(*host, [this] {
            auto* battle = host->AddPersistent("BattleHud", "BattleScene");
            if (change && battle) change(*host, *battle);
        });
    };
    return setup;
}

void HudMatch::KeepHands() {
    pilot.WaitUntil([&] { return pilot.CanTap("mulligan.confirm"); });
    pilot.Tap("mulligan.confirm");
    // A guest sends its own request; without one, the other side's mulligan is marked as done
    // directly in the host's match.
    if (match.HasGuest())
        match.PeerOf(enemy)->RequestMulligan({});
    else
        match.Host().Match()->block.SetMulliganDoneOf(enemy, true);
    pilot.WaitUntil([&] { return pilot.Find("battle.banner"); });
}

void HudMatch::Arrange(const std::vector<CardId>& hand) {
    KeepHands();
    Settle();
    match.GiveTurnTo(side);
    match.SetHand(side, hand);
    Settle();
}

void HudMatch::Settle() {
    // Rest is awaited twice, each time after half a second, to catch what starts only shortly
    // after a first quiet moment.
    for (int leg = 0; leg < 2; ++leg) {
        pilot.Wait(0.5);
        if (!pilot.WaitUntil([&] { return match.IsQuiet(); }))
            throw PilotError("the match does not come to rest");
    }
}

void HudMatch::TapCard(int slot) {
    TapPlayer(pilot).TapCard(slot);
}

void HudMatch::TapCell(int cellSide, int cell) {
    TapPlayer(pilot).TapCell(cellSide, cell);
}

} // namespace tessivar
