#pragma once

#include <string>

#include "content/decks/AIProfile.h"

namespace tessivar {

struct AIDeckPoolSO;

// The set-up of a match against the computer that the lobby starts.
struct ComputerMatch {
    // A difficulty of 1 to 3 pays the challenge's reward; 0 pays none.
    static ComputerMatch Challenge(std::string element, int difficulty);
    static ComputerMatch Tutorial(std::string element, int difficulty);
    // An opponent for a player of that rating whom the PvP search found nobody for.
    static ComputerMatch Fallback(int rating, const AIDeckPoolSO* pool, float defaultSkill);

    // Fills the match context, for the signed-in player.
    void WriteContext() const;
    const std::string& OpponentLabel() const { return deckId.empty() ? element : deckId; }

    std::string element;
    float skill = 0;
    int difficulty = 0;
    std::string deckId;
    AIStrategyType strategy = AIStrategyType::Basic;
    int playerRating = 0;
    bool isTutorial = false;
};

} // namespace tessivar
