#pragma once

#include <string_view>
#include <vector>

#include "net/state/BattleSettings.h"

namespace tessivar {

// The deck list that each side's draw pile is built from, and the limits on it. The lists live in the
// settings; while the deck is mirrored, both sides share side 0's.
class DeckLists {
public:
    explicit DeckLists(BattleSettings& settings) : settings(settings) {}

    int GetDeckLimitClamped() const;
    int GetDeckMax() const { return GetDeckLimitClamped(); }
    const std::vector<CardId>& GetDeckListForSide(int side) const { return ListOf(side); }
    int GetDeckCountForSide(int side) const { return static_cast<int>(ListOf(side).size()); }
    bool IsDeckBuildCompleteForSide(int side) const {
        return GetDeckCountForSide(side) == GetDeckLimitClamped();
    }
    bool AreDecksValidForMatch() const {
        return IsDeckBuildCompleteForSide(0) && IsDeckBuildCompleteForSide(1);
    }

    // Giving side 1 a list ends the mirroring.
    void Assign(int side, std::vector<CardId> cards);
    bool TryAddCardToDeckListForSide(int side, CardId card);
    bool TryRemoveCardFromDeckListForSide(int side, CardId card);

    // Drops the last copies of any card that has more than its rarity allows; true when it dropped one.
    bool ValidateAndSanitizeDeck(int side, std::string_view source);
    void BuildDefaultDeckIfNeededForSide(int side);
    void EnsureDeckWithinLimitForSide(int side);

    // The same for side 0, the player's own list.
    int GetDeckCount() const { return GetDeckCountForSide(0); }
    int GetDeckListCount() const { return GetDeckCount(); }
    bool IsDeckBuildComplete() const { return IsDeckBuildCompleteForSide(0); }
    bool TryAddCardToDeckList(CardId card) { return TryAddCardToDeckListForSide(0, card); }
    bool TryRemoveCardFromDeckList(CardId card) { return TryRemoveCardFromDeckListForSide(0, card); }
    void EnsureDeckWithinLimit() { EnsureDeckWithinLimitForSide(0); }

private:
    std::vector<CardId>& ListOf(int side) const;

    BattleSettings& settings;
};

} // namespace tessivar
