/*
 * Plays seeded matches one after another and adds up their moves and faults. A match that throws
 * becomes a playout with a fault, so the rest still run, and one fault makes the whole run return
 * false.
 */
#include <iostream>

#include "Simulations.h"
#include "support/net/Playout.h"

namespace tessivar {
namespace {

constexpr int ProgressReports = 10;

Playout PlayOne(std::uint64_t seed, const std::vector<NamedDeck>& decks, bool twoPeers) {
    try {
        TestMatch match(RandomMatchSetup(seed, decks, twoPeers));
        return PlayOut(match, {.seed = seed});
    } catch (const std::exception& failure) {
        return {.fault = failure.what()};
    }
}

} // namespace

bool PlayRandomMatches(int matches, std::uint64_t firstSeed, bool twoPeers) {
    const TestRuntime content;
    const auto decks = AllShippedDecks();
    long long moves = 0;
    int faults = 0;
    for (int played = 1; played <= matches; ++played) {
        // The first match gets firstSeed itself, so a reported seed passed as firstSeed with one
        // match replays that setup.
        const std::uint64_t seed = firstSeed + played - 1;
        const Playout playout = PlayOne(seed, decks, twoPeers);
        moves += playout.moves;
        if (playout.fault) {
            ++faults;
            std::cerr << "Seed " << seed << ": " << *playout.fault << '\n';
        }
        // 1000 matches report every 100th; for 5, the division gives 0 and max keeps the modulus
        // at 1.
        if (played == matches || played % std::max(1, matches / ProgressReports) == 0)
            std::cout << Format("{0}/{1} matches, {2:N0} moves, {3} faults", played, matches, moves, faults)
                      << std::endl;
    }
    return faults == 0;
}

} // namespace tessivar
