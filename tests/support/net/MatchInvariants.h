#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/net/TestMatch.h"

namespace tessivar {

// The first warning in the list that a sound match does not log in ordinary play.
std::optional<std::string> FirstUnexpectedWarning(const std::vector<std::string>& warnings);

// What must be true of a match whenever it is at rest. To account for the cards it follows the effects that
// create and destroy them, so make it before the first turn, once the decks are final.
class MatchInvariants {
public:
    explicit MatchInvariants(TestMatch& match);

    // The first one that is broken. Call it only when the match has settled.
    std::optional<std::string> FindBroken() const;

private:
    std::optional<std::string> CheckSide(int side) const;
    std::optional<std::string> CheckPeer(TestPeer& peer) const;
    int CountCardsOf(int side) const;
    void NoteBefore(const GameAction& action);
    void NoteAfter(const GameAction& action);

    TestMatch& match;
    BattleMatch& authority;
    PerSide<int> expectedCards;
    Owner subscriptions;
};

} // namespace tessivar
