#pragma once

#include <cstdint>
#include <span>

#include "platform/realtime/PlayerRef.h"

namespace tessivar {

class BattleMatch;
class Routine;

// Leads a match from the authority's spawn to its first turn: coin flip, set-up pause, mulligan.
class MatchStart {
public:
    explicit MatchStart(BattleMatch& match);

    // Chooses who goes first and writes the starting values. The hands are dealt after this.
    void SetUpTable();
    void BeginPhases();
    int StartingBaseHp(int side) const;

private:
    void FlipCoin();

    Routine RunPhasesCo();
    Routine MulliganCo();
    void BeginMulligan();
    void AnnounceMulliganOver();
    void GrantBonusCard();
    void BeginFirstTurn();

    void HandleMulliganRequest(PlayerRef sender, std::span<const std::uint8_t> slots);
    void CompleteMulligan(int side, std::span<const std::uint8_t> slots = {});
    bool AreBothSidesDone() const;

    BattleMatch& match;
};

} // namespace tessivar
