#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/net/TestMatch.h"

namespace tessivar {

enum class PlayStyle : std::uint8_t { Random, Greedy };

struct PlayoutOptions {
    PlayStyle style = PlayStyle::Random;
    std::uint64_t seed = 1; // of the players' own choices
    bool checksInvariants = true;
};

struct Playout {
    // A broken invariant, a legal move that was refused, or a match that would not end.
    std::optional<std::string> fault;
    int winnerSide = -1; // -1 for a draw
    int turns = 0;
    int moves = 0;                 // cards, attacks and ended turns, of both sides
    std::uint64_t fingerprint = 0; // equal for equal sequences of moves
};

// Lets the autoplayer play every human side of a match that has just spawned, to its end.
Playout PlayOut(TestMatch& match, const PlayoutOptions& options = {});

struct NamedDeck {
    std::string name;
    std::vector<int> cards;
};

// The starter decks, the computer's deck pool and the campaign's decks. Needs a current runtime.
std::vector<NamedDeck> AllShippedDecks();

// The seed picks the two decks, the computer's skill, style and tier, and, one time in four, speed mode.
MatchSetup RandomMatchSetup(std::uint64_t seed, const std::vector<NamedDeck>& decks, bool twoPeers);

// Makes the peer's next match that stage of the shipped campaign. Call it with the peer's runtime current.
void EnterCampaignStage(TestPeer& peer, const std::string& stageId);

} // namespace tessivar
