#pragma once

#include <cstdint>

namespace tessivar {

// Plays random matches on the shipped decks under the invariants, match n with the seed `firstSeed` + n.
// False when any of them went wrong.
bool PlayRandomMatches(int matches, std::uint64_t firstSeed, bool twoPeers);

// Prints how the greedy player fares in the campaign and with each starter deck against the others. False
// when a match went wrong.
bool ReportBalance(int matchesPerPairing, std::uint64_t seed);

// Plays a fixed sample of the starter decks against each other and of the campaign, and prints each rate
// that leaves the band that docs/content.md gives it. False when one does, or a match went wrong.
bool CheckBalance(std::uint64_t seed);

} // namespace tessivar
