/*
 * Runs a whole battle on the virtual clock, with one or two peers that are stepped together with
 * the network between them. The constructor starts the sessions and then uses Restart for the
 * first battle as well as for later ones. Waiting is built on RunUntil: Await throws when its
 * condition is not met in time, and Settle combines a fixed run with a wait for quiet. The
 * functions that arrange a position write straight to the host's match, and of these only
 * GiveTurnTo settles afterwards.
 */
#include "support/net/TestMatch.h"

#include <stdexcept>

#include "net/MatchContext.h"

namespace tessivar {
namespace {

void SetMatchContext(const MatchSetup& setup) {
    if (setup.twoPeers)
        MatchContext::SetMultiplayerContext("Player", 0, "Opponent", 0, setup.speedMode);
    else
        MatchContext::SetSinglePlayerContext("Player", 0, 0, "", 1.f, false, 0, "", AIStrategyType::Basic, 0,
                                             setup.speedMode);
}

BattleSettings SettingsFor(const MatchSetup& setup) {
    auto settings = setup.settings;
    const auto shipped = ShippedBattleSettings();
    if (!settings.starterDeckConfig) settings.starterDeckConfig = shipped.starterDeckConfig;
    if (!settings.aiDeckPool) settings.aiDeckPool = shipped.aiDeckPool;
    // In single player the second deck belongs to the computer, so both settings that would give
    // it another deck are turned off. With two peers the guest brings its deck through SelectDeck
    // instead.
    if (!setup.twoPeers && !setup.guestDeck.empty()) {
        settings.aiUsesPlayerDeck = settings.mirrorDeckToOpponent = false;
        for (const int id : setup.guestDeck)
            settings.opponentStartingDeck.push_back(ToCardId(id));
    }
    return settings;
}

} // namespace

// Turns keep a length of 60 seconds, so an idle player still times out; on the virtual clock that
// costs only frames.
BattleSettings QuickBattleSettings() {
    return {.setupDuration = 0,
            .turnDurationSeconds = 60,
            .resolveDelaySeconds = 0,
            .aiThinkDelayMin = 0,
            .aiThinkDelayMax = 0,
            .aiActionDelay = 0,
            .autoReturnToLobby = false,
            .log = false};
}

TestMatch::TestMatch(const MatchSetup& setup)
    : delaySeconds(setup.delaySeconds), network(setup.delaySeconds) {
    host = MakePeer(setup, 0);
    if (setup.twoPeers) {
        // The guest joins the session that the host opens, so the host must be running before the
        // guest is made.
        Await([&] { return host->runner->IsRunning(); }, "the host to open the session");
        guest = MakePeer(setup, 1);
        Await([&] { return guest->runner->IsRunning() && host->runner->ActivePlayers().size() == 2; },
              "the guest to join");
    }
    Restart();
}

// Members go in reverse order of declaration: the guest, the host, and then the network that both
// were given.
TestMatch::~TestMatch() = default;

std::unique_ptr<TestPeer> TestMatch::MakePeer(const MatchSetup& setup, int side) {
    // Each peer gets a seed of its own that no other match seed produces: with two sides, seed 5
    // gives 10 and 11.
    auto peer = std::make_unique<TestPeer>(setup.seed * SideCount + side);
    SetMatchContext(setup);
    peer->settings = SettingsFor(setup);
    peer->SelectDeck(side == 0 ? setup.hostDeck : setup.guestDeck);
    // Runs after the context, settings and deck are set, so that it can replace them, and before
    // the session starts.
    if (setup.prepare) setup.prepare(*peer);

    if (setup.twoPeers) {
        // The link factory has to be in place before StartShared, so that both peers meet on this
        // network.
        peer->runtime.services.Provide<SessionLinkFactory>(peer->runtime.root, network);
        peer->runner->StartShared("match");
    } else {
        peer->runner->StartSinglePlayer();
    }
    return peer;
}

void TestMatch::Step() {
    host->runtime.Step();
    if (guest) guest->runtime.Step();
    network.Advance(Runtime::FrameSeconds);
}

void TestMatch::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool TestMatch::RunUntil(const std::function<bool()>& condition, double limit) {
    // Starting at the tolerance keeps rounding from adding a frame: a limit of four frames runs
    // four steps even if their sum falls a hair short of it. A condition that already holds runs
    // none. The condition is evaluated again on return, so it should have no side effects.
    for (double elapsed = Clock::Tolerance; elapsed < limit && !condition(); elapsed += Runtime::FrameSeconds)
        Step();
    return condition();
}

void TestMatch::Await(const std::function<bool()>& condition, const char* what) {
    if (!RunUntil(condition)) throw std::runtime_error(std::string("Waited in vain for ") + what);
}

bool TestMatch::IsQuiet() const {
    // A missing guest, or a peer that is between battles, counts as quiet.
    const auto isBusy = [](const TestPeer* peer) {
        return peer && peer->IsInBattle() &&
               (peer->State().isResolving || peer->State().isQueueProcessing ||
                peer->Components().streamPlayer.IsPlaying());
    };
    return !isBusy(host.get()) && !isBusy(guest.get());
}

// There and back: the request reaches the authority, and its outcome the other peer.
void TestMatch::Settle() {
    for (int leg = 0; leg < 2; ++leg) {
        // The run comes before the wait because IsQuiet ignores messages under way and could hold
        // at once. With a delay of 0.05 each leg lasts 0.05 seconds and four frames, the frames
        // leaving time for sending and handling.
        RunFor(guest ? delaySeconds + 4 * Runtime::FrameSeconds : Runtime::FrameSeconds);
        Await([&] { return IsQuiet(); }, "the match to come to rest");
    }
}

void TestMatch::Restart() {
    const auto presentBattle = [](const TestPeer* peer) {
        return peer && peer->IsInBattle() ? peer->Manager().Life() : Lifetime{};
    };
    // Taken before the load, because IsInBattle stays true of the old battle until it unloads. On
    // the first call there is no battle, and the empty Lifetime has nothing to wait for.
    const Lifetime hostsLast = presentBattle(host.get());
    const Lifetime guestsLast = presentBattle(guest.get());
    // The guest follows a load only once the match it is in has ended.
    if (host->IsInBattle()) host->Match()->block.SetMatchEnded(true);
    InRuntime(host->runtime, *host->runner)->LoadScene(SceneManager::BuildIndexOf("Battle"));
    Await([&] { return !hostsLast.IsAlive() && !guestsLast.IsAlive(); }, "the last battle to unload");
    Await([&] { return host->IsInBattle() && (!guest || guest->IsInBattle()); }, "the battle to spawn");
}

void TestMatch::RunToMulligan() {
    // A match already past the mulligan meets this at once, which lets StartPlaying call it again.
    Await([&] { return State().currentPhase >= GamePhase::Mulligan; }, "the mulligan");
    if (guest) Settle();
}

void TestMatch::StartPlaying() {
    RunToMulligan();
    Host()->RequestMulligan({});
    if (guest) Guest()->RequestMulligan({});
    // With neither a guest nor a computer, nobody answers for side 1, so its mulligan is marked
    // done on the authority. Otherwise the wait below would fail.
    if (!guest && !host->settings.enableAI) host->Match()->block.SetMulligan1Done(true);
    Await([&] { return State().currentPhase == GamePhase::Playing; }, "the first turn");
    // Against an active computer this returns as soon as the phase changes, without waiting for
    // the match to come to rest.
    if (guest || !host->settings.enableAI) Settle();
}

void TestMatch::GiveTurnTo(int side, int energy) {
    {
        // This variable keeps the host's runtime current, and the inner block ends that before
        // Settle steps both peers. The turn count and timer are left as they were.
        const auto match = host->Match();
        match->block.SetActivePlayer(match->state.player[side]);
        match->block.SetCurrentTurnSide(side);
        match->block.SetEnergyOf(side, energy);
        match->block.SetEnergyCapOf(side, energy);
    }
    Settle();
}

void TestMatch::SetHand(int side, const std::vector<CardId>& cards) {
    const auto match = host->Match();
    match->hands.Clear(side);
    for (const CardId card : cards)
        match->hands.Add(side, card);
    // A hand is sent only to its own side. Nothing is stepped here, so a guest sees the new hand
    // only after the match has run on.
    match->handSync.SendHandSyncPrivateToSideIfAuthority(side);
}

void TestMatch::Place(int side, int cell, int unitType) {
    const auto match = host->Match();
    auto unit = Boards::MakeUnit(side, unitType);
    // Without this the unit would count as summoned this turn. The attacks used are cleared as
    // well, since the cell may have held a unit that attacked.
    unit.flags &= ~CellFlags::JustSummoned;
    match->boards.SetCell(side, cell, unit);
    match->boards.SetAttacksUsed(side, cell, 0);
}

// Pass a copy: State returns a reference to the live state, and restoring from that would change
// nothing. Only the block is written, so the cards in the hands stay as they are while the hand
// counts go back. A property added to BattleState needs a line here.
void TestMatch::RestoreState(const BattleState& saved) {
    auto& block = host->Match()->block;
    for (const int side : BothSides) {
        for (int cell = 0; cell < CellCount; ++cell) {
            block.SetBoardOf(side, cell, saved.board[side][cell]);
            block.SetAttacksUsedOf(side, cell, saved.attacksUsed[side][cell]);
        }
        block.SetHandCountOf(side, saved.handCount[side]);
        block.SetMulliganDoneOf(side, saved.mulliganDone[side]);
        block.SetPlayerOf(side, saved.player[side]);
        block.SetBaseHPOf(side, saved.baseHp[side]);
        block.SetEnergyOf(side, saved.energy[side]);
        block.SetEnergyCapOf(side, saved.energyCap[side]);
        block.SetFatigueOf(side, saved.fatigue[side]);
    }
    block.SetCurrentPhase(saved.currentPhase);
    block.SetMulliganTimer(saved.mulliganTimer);
    block.SetTurnCount(saved.turnCount);
    block.SetActivePlayer(saved.activePlayer);
    block.SetTurnTimer(saved.turnTimer);
    block.SetCurrentTurnSide(saved.currentTurnSide);
    block.SetIsResolving(saved.isResolving);
    block.SetResolveTimer(saved.resolveTimer);
    block.SetIsQueueProcessing(saved.isQueueProcessing);
    block.SetPendingCardId(saved.pendingCardId);
    block.SetPendingCasterSide(saved.pendingCasterSide);
    block.SetPendingHandIndex(saved.pendingHandIndex);
    block.SetPendingTargetIndex(saved.pendingTargetIndex);
    block.SetTurnEventId(saved.turnEventId);
    block.SetLastTurnWasTimeout(saved.lastTurnWasTimeout);
    block.SetLastTurnPlayer(saved.lastTurnPlayer);
    block.SetMatchEnded(saved.matchEnded);
    block.SetWinner(saved.winner);
    block.SetMatchEventId(saved.matchEventId);
    block.SetReturnLobbyTimer(saved.returnLobbyTimer);
    block.SetFatigueEventId(saved.fatigueEventId);
    block.SetLastFatigueSide(saved.lastFatigueSide);
    block.SetLastFatigueDamage(saved.lastFatigueDamage);
    block.SetLastCombatAttackerSide(saved.lastCombatAttackerSide);
    block.SetLastCombatBaseDmg(saved.lastCombatBaseDmg);
    block.SetLastCombatKills(saved.lastCombatKills);
    block.SetLastCombatTotalDmgToUnits(saved.lastCombatTotalDmgToUnits);
    block.SetFirstPlayerSide(saved.firstPlayerSide);
}

} // namespace tessivar
