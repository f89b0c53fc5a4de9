#pragma once

#include "content/cards/CardId.h"

#include <array>
#include <optional>
#include <vector>

namespace tessivar {

// One scripted turn of the tutorial's opponent: a summon at a cell of its own board, or a rest.
struct TutorialAIAction {
    CardId cardId = CardId::None;
    int cellIndex = 0;

    static constexpr TutorialAIAction Summon(int id, int cell) { return {ToCardId(id), cell}; }
    static constexpr TutorialAIAction Rest() { return {CardId::None, -1}; }

    constexpr bool IsRest() const { return cardId == CardId::None; }
    bool operator==(const TutorialAIAction&) const = default;
};

// The tutorial battle's fixed decks, drawn in array order, and its opponent's first turns. The
// tutorial's pages count on this order and on the numbers of these cards.
struct TutorialDeck {
    static const std::array<CardId, 30> PlayerDeck;
    static const std::array<CardId, 30> EnemyDeck;
    static const std::array<TutorialAIAction, 4> AIScript;

    static std::vector<CardId> GetPlayerDeckList() { return {PlayerDeck.begin(), PlayerDeck.end()}; }
    static std::vector<CardId> GetEnemyDeckList() { return {EnemyDeck.begin(), EnemyDeck.end()}; }

    // The script for the opponent's own turn number, counted from 1; nothing once the script is over.
    static std::optional<TutorialAIAction> TryGetAIAction(int aiTurn);
};

} // namespace tessivar
