#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/realtime/MemoryNetwork.h"
#include "support/net/TestPeer.h"

namespace tessivar {

// No waiting and no logging, and a finished match stays where it is.
BattleSettings QuickBattleSettings();

struct MatchSetup {
    std::uint64_t seed = 1;
    bool twoPeers = false;
    double delaySeconds = 0; // from one peer to the other
    bool speedMode = false;
    // The shipped starter decks and deck pool are added where it has none.
    BattleSettings settings = QuickBattleSettings();
    // The players' selected decks. In single player the second is the computer's; empty, it mirrors the
    // first.
    std::vector<int> hostDeck, guestDeck;
    // Runs once in each peer's runtime, after the match context is set: the place to install other content or
    // to make the match a campaign stage.
    std::function<void(TestPeer&)> prepare;
};

// A battle without a screen, on the virtual clock: against the computer, or between two runtimes. When the
// constructor returns, the battle has spawned on every peer. The host is the authority and plays side 0.
// Waiting for something that never happens throws.
class TestMatch {
public:
    explicit TestMatch(const MatchSetup& setup = {});
    ~TestMatch();

    TestPeer& Host() const { return *host; }
    TestPeer& Guest() const { return *guest; }
    bool HasGuest() const { return guest != nullptr; }
    TestPeer& PeerOf(int side) const { return side == 0 ? *host : *guest; }
    const BattleState& State() const { return host->State(); }
    MemoryNetwork& Network() { return network; }

    // One frame of each peer.
    void Step();
    void RunFor(double seconds);
    bool RunUntil(const std::function<bool()>& condition, double limit = 60);

    // Nothing is pending, resolving or being replayed. Messages may still be under way.
    bool IsQuiet() const;
    // Runs until the requests made so far have been resolved and every peer has seen the outcome.
    void Settle();

    // A new match in the same session and runtimes, with the peers' present decks and settings.
    void Restart();
    void RunToMulligan();
    // Keeps the opening hands and runs into the first turn.
    void StartPlaying();

    // These arrange a position on the authority.
    void GiveTurnTo(int side, int energy = 10);
    void SetHand(int side, const std::vector<CardId>& cards);
    // The unit is ready to attack.
    void Place(int side, int cell, int unitType);
    // Puts back a position saved from `State`, property by property.
    void RestoreState(const BattleState& saved);

private:
    std::unique_ptr<TestPeer> MakePeer(const MatchSetup& setup, int side);
    void Await(const std::function<bool()>& condition, const char* what);

    double delaySeconds;
    MemoryNetwork network;
    std::unique_ptr<TestPeer> host, guest;
};

} // namespace tessivar
