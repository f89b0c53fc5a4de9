/*
 * Keeps the two deck lists inside the battle settings and holds them to the size and copy limits.
 * Lists are reached through ListOf, which picks one by side, so while the deck is mirrored a
 * change made for side 1 lands in side 0's list. Assign does not check what it stores; trimming
 * surplus copies is a separate call.
 */
#include "net/cards/DeckLists.h"

#include "content/cards/CardContent.h"
#include "content/cards/RarityHelper.h"
#include "content/decks/SpeedModeConfig.h"
#include "net/MatchContext.h"
#include "platform/runtime/Log.h"

namespace tessivar {

std::vector<CardId>& DeckLists::ListOf(int side) const {
    return side > 0 && !settings.mirrorDeckToOpponent ? settings.opponentStartingDeck : settings.startingDeck;
}

int DeckLists::GetDeckLimitClamped() const {
    return MatchContext::IsSpeedMode() ? SpeedModeConfig::DeckSize : std::max(1, settings.maxDeckSize);
}

void DeckLists::Assign(int side, std::vector<CardId> cards) {
    // Must come before ListOf: with the flag still set, ListOf(1) would answer side 0's list and
    // the move would overwrite it.
    if (side > 0) settings.mirrorDeckToOpponent = false;
    ListOf(side) = std::move(cards);
}

bool DeckLists::TryAddCardToDeckListForSide(int side, CardId card) {
    if (card == CardId::None || GetDeckCountForSide(side) >= GetDeckLimitClamped()) return false;
    ListOf(side).push_back(card);
    return true;
}

bool DeckLists::TryRemoveCardFromDeckListForSide(int side, CardId card) {
    auto& list = ListOf(side);
    const auto found = std::ranges::find(list, card);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

bool DeckLists::ValidateAndSanitizeDeck(int side, std::string_view source) {
    auto& list = ListOf(side);
    const auto sizeBefore = list.size();
    if (list.empty()) return false;

    for (std::size_t position = 0; position < list.size(); ++position) {
        const CardId card = list[position];
        const auto& def = CardContent::Get(card);
        const int allowed = RarityHelper::GetMaxCopies(def.rarity);
        const auto copies = std::ranges::count(list, card);
        if (copies <= allowed) continue;

        Log::Warning(
            "[Deck Validate] ⚠️ [{0}] 카드 {1} ({2}): {3}장 → {4}장 (초과 {5}장 제거, {6})",
            source, card, def.name, copies, allowed, copies - allowed, def.rarity);
        int seen = 0;
        // With 4 copies and 2 allowed, the third and fourth are dropped. The lambda holds seen by
        // reference, so the count survives if the algorithm copies it.
        std::erase_if(list, [&](CardId other) { return other == card && ++seen > allowed; });
    }

    if (list.size() == sizeBefore) {
        SwitchedLog(settings.log).Info("[Deck Validate] ✅ [{0}] 검증 통과 ({1}장)", source, list.size());
        return false;
    }
    Log::Warning(
        "[Deck Validate] ⚠️ [{0}] 수정 후 {1}장 (30장 미만이면 게임 진행에 문제 없음)",
        source, list.size());
    return true;
}

void DeckLists::BuildDefaultDeckIfNeededForSide(int side) {
    auto& list = ListOf(side);
    if (!settings.buildDefaultDeckIfEmpty || !list.empty()) return;
    const auto pattern = CardContent::DefaultHand3();
    if (pattern.empty()) {
        Log::Warning("[Deck] CardContent.DefaultHand3 is empty. Cannot auto-generate deck.");
        return;
    }
    // Indexing by the current length repeats the pattern: with 3 pattern cards, the one added at
    // length 4 is pattern[1].
    while (GetDeckCountForSide(side) < GetDeckLimitClamped())
        list.push_back(pattern[list.size() % pattern.size()]);
}

void DeckLists::EnsureDeckWithinLimitForSide(int side) {
    // The min keeps resize from growing a short list with default cards.
    ListOf(side).resize(std::min(GetDeckCountForSide(side), GetDeckLimitClamped()));
}

} // namespace tessivar
