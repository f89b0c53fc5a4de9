/*
 * Effects that take cards out of a side's deck or discard pile. Each of the four searches is a row
 * of settings handed to a shared path: `Fetch` for a card that goes to the hand, `Recruit` for one
 * that becomes a unit. Both collect the matches, pick one by a seeded draw and take it out of its
 * pile before placing it, so a search that fails before that step leaves the piles as they were.
 * Adding the top card and shuffling a card in skip that path and work on the draw pile directly.
 */
#include "net/cards/PileSearch.h"

#include "content/cards/CardContent.h"
#include "content/text/Loc.h"
#include "net/BattleMatch.h"
#include "platform/runtime/Random.h"

namespace tessivar {

// What tells the four searches apart. The callers fill it by position, so a field added or moved
// here has to be matched in each of them.
struct PileSearch::Kind {
    std::string_view logTag;
    int source;
    std::string_view noMatchKey;
    int salt;

    // Read by `Take` alone, to choose a log line; whether a unit appears depends on the caller
    // using `Recruit`.
    bool placesUnit = false;

    bool IsFromDeck() const { return source == BattleEvents::SearchSource_Deck; }
};

CardId PileSearch::SearchDeckAndAddToHand(int side, const CardSearchFilter& filter) {
    return Fetch({"SearchDeck", BattleEvents::SearchSource_Deck, "search.no_target", 30011}, side, filter);
}

CardId PileSearch::SearchDiscardAndAddToHand(int side, const CardSearchFilter& filter) {
    return Fetch({"SearchDiscard", BattleEvents::SearchSource_Discard, "search.no_recover", 40009}, side,
                 filter);
}

int PileSearch::SummonFromDeck(int side, const CardSearchFilter& filter, int targetCell) {
    return Recruit({"SummonFromDeck", BattleEvents::SearchSource_Deck, "search.no_summon", 50021, true}, side,
                   filter, targetCell);
}

int PileSearch::SummonFromDiscard(int side, const CardSearchFilter& filter, int targetCell) {
    return Recruit({"SummonFromDiscard", BattleEvents::SearchSource_Discard, "search.no_revive", 60013, true},
                   side, filter, targetCell);
}

std::vector<CardId> PileSearch::FindMatches(const Kind& kind, int side,
                                            const CardSearchFilter& filter) const {
    return kind.IsFromDeck() ? match.piles.SearchDeckForCards(side, filter)
                             : match.piles.SearchDiscardForCards(side, filter);
}

// The text travels in the authority's language.
void PileSearch::Fail(const Kind& kind, int side, std::string_view why, std::string_view textKey) {
    match.log.Info("[{0}] side={1} - {2}", kind.logTag, side, why);
    match.messenger.Send(wire::RPC_SearchFailedFx, side, Loc::Get(textKey));
}

// Needs at least one match, which both callers check first. Copies are listed one by one, so {A,
// A, B} holds A in two of its three entries.
CardId PileSearch::PickOneOf(const Kind& kind, int side, std::span<const CardId> matches) const {
    return Random(match.dealer.MakeSeed(side, kind.salt)).Pick(matches);
}

void PileSearch::Take(const Kind& kind, int side, CardId card) {
    if (!kind.IsFromDeck()) {
        match.piles.RemoveCardFromDiscard(side, card);
        match.messenger.Send(wire::RPC_DiscardRemovedFx, side, card);
        return;
    }
    // A reference, so the counts logged after the removal are the new ones.
    const Pile& pile = match.piles.draw[side];
    Log::Info("[{0}] ★ BEFORE remove: side={1} card={2} deckSize={3} sameCardInDeck={4}", kind.logTag, side,
              card, pile.Count(), pile.CountOf(card));
    match.piles.RemoveCardFromDeck(side, card);
    if (kind.placesUnit)
        Log::Info("[{0}] ★ AFTER remove: deckSize={1}", kind.logTag, pile.Count());
    else
        Log::Info("[{0}] ★ AFTER remove: side={1} card={2} deckSize={3} sameCardRemaining={4}", kind.logTag,
                  side, card, pile.Count(), pile.CountOf(card));
}

// Answers the card that was found even if the hand had no room for it; `None` means only that
// nothing matched.
CardId PileSearch::Fetch(const Kind& kind, int side, const CardSearchFilter& filter) {
    const auto matches = FindMatches(kind, side, filter);
    if (matches.empty()) {
        Fail(kind, side, "No matching cards found", kind.noMatchKey);
        return CardId::None;
    }

    const CardId card = PickOneOf(kind, side, matches);
    // The card leaves its pile before the hand is tried. With a full hand it goes onto the discard
    // pile, and a card recovered from there would otherwise lie in it twice.
    Take(kind, side, card);
    if (match.dealer.TryAddGeneratedCardToHandIfAuthority(side, card, HandOverflowRule::Discard)) {
        match.log.Info("[{0}] side={1} {2}: {3}", kind.logTag, side,
                       kind.IsFromDeck() ? "found and added" : "recovered", card);
        match.messenger.Send(wire::RPC_CardSearchedFx, side, card, kind.source);
    } else {
        match.log.Info("[{0}] side={1} hand full, {2} {3}", kind.logTag, side, card,
                       kind.IsFromDeck() ? "discarded" : "back to discard");
    }
    return card;
}

// Answers the unit type that was placed, or 0 when nothing was summoned. The filter is taken by
// value because it is narrowed here.
int PileSearch::Recruit(const Kind& kind, int side, CardSearchFilter filter, int targetCell) {
    filter.onlySummonCards = true;
    const auto matches = FindMatches(kind, side, filter);
    if (matches.empty()) {
        Fail(kind, side, "No matching unit cards", kind.noMatchKey);
        return 0;
    }
    // An occupied or off-board target is no failure: the unit goes to the first empty cell
    // instead. The cell is settled before any card is taken, so a full board costs the side
    // nothing.
    const bool isTargetFree = IsCellIndex(targetCell) && !match.rules.IsOccupied(side, targetCell);
    const int cell = isTargetFree ? targetCell : match.boards.FindFirstEmptyCell(side);
    if (cell < 0) {
        Fail(kind, side, "No empty cells", "search.no_empty");
        return 0;
    }

    // A card whose summon names no unit stays where it is, and nobody is told.
    const CardId card = PickOneOf(kind, side, matches);
    const int unitType = CardContent::Get(card).SummonUnitType();
    if (unitType <= 0) return 0;
    Take(kind, side, card);
    // A card summoned from the deck counts as used and is discarded. One summoned from the discard
    // pile is not put back, so it is in neither pile afterwards.
    if (kind.IsFromDeck()) match.piles.PushDiscard(side, card);
    match.boards.SpawnUnitDirect(side, cell, unitType, true);
    match.log.Info("[{0}] side={1} cell={2} unit={3} (from {4})", kind.logTag, side, cell, unitType, card);
    match.messenger.Send(wire::RPC_SummonedFx, side, cell, unitType, kind.source);
    return unitType;
}

// The popped card is answered even when the full hand sent it to the discard pile, so a result
// other than `None` does not prove that the hand grew.
CardId PileSearch::AddTopCardToHand(int side) {
    const CardId card = match.piles.PopDraw(side);
    if (card == CardId::None)
        match.log.Info("[AddTopCard] side={0} - Deck empty", side);
    else if (match.dealer.TryAddGeneratedCardToHandIfAuthority(side, card, HandOverflowRule::Discard))
        match.log.Info("[AddTopCard] side={0} added: {1}", side, card);
    else
        match.log.Info("[AddTopCard] side={0} hand full, {1} discarded", side, card);
    return card;
}

void PileSearch::ShuffleCardIntoDeck(int side, CardId card) {
    // `Push` would drop `None` by itself, but the deck would still be reshuffled for nothing.
    if (card == CardId::None) return;
    // This puts the card on top, where it would be the next draw without the shuffle that follows.
    match.piles.draw[side].Push(card);
    match.dealer.ShuffleDeck(side);
    match.log.Info("[ShuffleIntoDeck] side={0} card={1}", side, card);
}

} // namespace tessivar
