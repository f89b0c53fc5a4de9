#pragma once

#include <cstdint>
#include <vector>

#include "net/cards/Hand.h"
#include "net/state/BattleState.h"

// Plays for the local player, from what that player can see and through the public requests alone. Choosing a
// move and making it are separate, so that a move can be made as taps instead. Call these with the peer's
// runtime current, and ask for a move only on the player's turn, while nothing is resolving.
namespace tessivar {

class BattleNetGameManager;
class Random;

struct Move {
    enum class Kind : std::uint8_t { EndTurn, PlayCard, Attack };

    Kind kind = Kind::EndTurn;
    CardId card = CardId::None;
    int handIndex = -1;
    // Where the card's unit goes, or where the attacker stands; -1 for a spell.
    int cell = -1;
    // No side is no target. A side without a cell is that side's base.
    int targetSide = -1;
    int targetIndex = -1;
};

// Any legal move. It rarely ends a turn while there is something else to do.
Move ChooseRandomMove(const BattleNetGameManager& battle, Random& random);

// What looks best right now: a lethal attack, the dearest card that has a use, a good trade, the base.
Move ChooseGreedyMove(const BattleNetGameManager& battle);

// The hand slots to replace.
std::vector<std::uint8_t> ChooseRandomMulligan(Random& random);
std::vector<std::uint8_t> ChooseGreedyMulligan(const BattleNetGameManager& battle);

void MakeMove(BattleNetGameManager& battle, const Move& move);

} // namespace tessivar
