#pragma once

#include <vector>

#include "content/cards/CardId.h"
#include "support/net/TestMatch.h"

// A small set of cards with round numbers, so that tests of the rules do not change with the game's balance.
// Everything costs 1 except the giant.
namespace tessivar::practice {

inline constexpr int Squire = 1;  // attack 1, hit points 2
inline constexpr int Guard = 2;   // 1/4, taunt
inline constexpr int Shade = 3;   // 2/2, stealth
inline constexpr int Rider = 4;   // 2/3, charge
inline constexpr int Archer = 5;  // 1/1, on play 2 damage to an enemy unit
inline constexpr int Slinger = 6; // 1/1, on play 2 damage to an enemy unit or the base
inline constexpr int Giant = 7;   // 8/8, costs 9, legendary

constexpr CardId CardOf(int unitType) {
    return ToCardId(100 + unitType);
}

inline constexpr CardId Bolt = ToCardId(1000);     // 3 damage to an enemy unit
inline constexpr CardId Fireball = ToCardId(1001); // 4 damage to an enemy unit or the base
inline constexpr CardId Insight = ToCardId(1002);  // draw 2
inline constexpr CardId Blessing = ToCardId(1003); // +1/+2 to an allied unit
inline constexpr CardId Muster = ToCardId(1004);   // summon a unit from the deck
inline constexpr CardId Storm = ToCardId(1005);    // 2 damage to every enemy unit
inline constexpr CardId Hex = ToCardId(1006);      // 1 damage to a unit of either side
inline constexpr CardId Raid = ToCardId(1007);     // a squire, and 2 damage to an enemy unit or the base

// Thirty squires under fifteen identifiers from `firstId` on; the identifiers 120 to 159 exist.
std::vector<int> SquireDeck(int firstId = 120);

void InstallCards();

// A match on these cards, with logging on and no computer opponent.
MatchSetup SinglePlayer();
MatchSetup TwoPeers(double delaySeconds = 0.05);

} // namespace tessivar::practice
