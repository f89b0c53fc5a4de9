/*
 * Holds the tutorial's fixed decks and script, and finds the scripted action for a turn.
 */
#include "content/decks/TutorialDeck.h"

#include <algorithm>

namespace tessivar {

namespace {

// A list with fewer than 30 ids would still compile, its tail filled with zeros.
constexpr std::array<CardId, 30> Deck(const std::array<int, 30>& ids) {
    std::array<CardId, 30> cards{};
    std::ranges::transform(ids, cards.begin(), ToCardId);
    return cards;
}

} // namespace

const std::array<CardId, 30> TutorialDeck::PlayerDeck =
    Deck({153, 140, 155, 102,  157, 1001, 1032, 153,  104,  158, 128, 1046, 163, 140, 1035,
          155, 102, 159, 1032, 157, 128,  158,  1046, 1001, 159, 104, 1035, 164, 177, 1036});

const std::array<CardId, 30> TutorialDeck::EnemyDeck =
    Deck({141, 100, 142, 102, 103, 104, 141, 140, 100, 102, 142, 103, 104, 140, 144,
          144, 141, 100, 140, 102, 142, 103, 104, 141, 100, 140, 102, 142, 103, 104});

const std::array<TutorialAIAction, 4> TutorialDeck::AIScript = {
    TutorialAIAction::Summon(141, 7),
    TutorialAIAction::Rest(),
    TutorialAIAction::Summon(142, 6),
    TutorialAIAction::Summon(102, 5),
};

std::optional<TutorialAIAction> TutorialDeck::TryGetAIAction(int aiTurn) {
    // Turns 1 to 4 read slots 0 to 3. Turn 2 yields a rest, which is still an action, unlike the
    // empty answer outside the script.
    if (aiTurn < 1 || aiTurn > std::ssize(AIScript)) return std::nullopt;
    return AIScript[aiTurn - 1];
}

} // namespace tessivar
