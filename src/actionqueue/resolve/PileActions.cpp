/*
 * Carries out the actions that move cards between deck, hand and discard pile, or bring units from
 * the piles onto the board. The four searches are driven by constant tables that pair a member
 * function of IPileSearchContext with its log texts, so one routine serves both hand searches and
 * another both recruitments. These and AddTopCard run their attempts through CountSuccesses, which
 * keeps the tally in the action's own value. Drawing and discarding go to the match directly and
 * read that same field as the number of cards. Only the draw functions set off reactions here.
 */
#include "actionqueue/resolve/PileActions.h"

#include "actionqueue/IPileSearchContext.h"
#include "actionqueue/resolve/SummonPlacement.h"
#include "actionqueue/resolve/UnitTriggers.h"

#include <algorithm>

namespace tessivar {
namespace {

struct SearchTexts {
    std::string_view start;
    std::string_view success;
    std::string_view failure;
};

struct HandSearch {
    // Chooses the pile to search. The returned card is CardId::None or another value not above
    // zero when nothing was found, as CountSuccesses expects.
    CardId (IPileSearchContext::*take)(int side, const CardSearchFilter& filter);
    SearchTexts texts;
};

struct Recruitment {
    // Answers the type of the unit placed, or zero for none. A negative targetCell leaves the
    // choice of cell to the match.
    int (IPileSearchContext::*place)(int side, const CardSearchFilter& filter, int targetCell);
    SearchTexts texts;
};

constexpr HandSearch DeckSearch{&IPileSearchContext::SearchDeckAndAddToHand,
                                {"[ActionQueue] ExecuteSearchDeck: side={0} count={1} filter={2}",
                                 "[ActionQueue] SearchDeck found: {0}",
                                 "[ActionQueue] SearchDeck: No matching cards found"}};
constexpr HandSearch DiscardSearch{&IPileSearchContext::SearchDiscardAndAddToHand,
                                   {"[ActionQueue] ExecuteSearchDiscard: side={0} count={1} filter={2}",
                                    "[ActionQueue] SearchDiscard recovered: {0}",
                                    "[ActionQueue] SearchDiscard: No matching cards found"}};
constexpr Recruitment DeckRecruitment{
    &IPileSearchContext::SummonFromDeck,
    {"[ActionQueue] ExecuteRecruitFromDeck: side={0} count={1} targetCell={2}",
     "[ActionQueue] Recruited from deck: unitType={0}",
     "[ActionQueue] SummonFromDeck: No units recruited (no match or no empty cells)"}};
constexpr Recruitment DiscardRecruitment{
    &IPileSearchContext::SummonFromDiscard,
    {"[ActionQueue] ExecuteRecruitFromDiscard: side={0} count={1} targetCell={2}",
     "[ActionQueue] Resurrected from discard: unitType={0}",
     "[ActionQueue] SummonFromDiscard: No units resurrected (no match or no empty cells)"}};

// Puts off describing the filter until its log line is known to be written.
struct FilterText {
    // Held by reference, so this must not outlive the action whose filter it describes; it is made
    // as a temporary inside the log call.
    const CardSearchFilter& filter;
    std::string ToString() const { return filter.GetDescription(); }
};

// The count is in effectValue, not in value, which is overwritten with the successes. An
// effectValue of 0 or less still means one attempt.
int AttemptsOf(const GameAction& action) {
    return std::max(1, action.effectValue);
}

// Makes every attempt, even after a failure. An attempt answers what it found, or zero.
void CountSuccesses(ActionStep& step, const SearchTexts& texts, auto attempt) {
    // Has to be cleared before the first attempt: ExecuteRecruitment reads a value of 0 as "no
    // unit placed yet", and a leftover number would make it ignore the requested cell.
    step.action.value = 0;
    for (int remaining = AttemptsOf(step.action); remaining > 0; --remaining) {
        const auto found = attempt();
        // The cast lets one test serve both CardId and a plain unit type.
        if (static_cast<int>(found) <= 0) continue;
        ++step.action.value;
        step.log.Info(texts.success, found);
    }
    // AddTopCard supplies no failure text and so stays silent when it gets nothing.
    if (step.action.value == 0 && !texts.failure.empty()) step.log.Info(texts.failure);
}

void ExecuteHandSearch(ActionStep& step, const HandSearch& search) {
    IPileSearchContext* piles = step.match.SearchContext();
    // Leaving here keeps the action's value as it came in, since the reset happens only in
    // CountSuccesses.
    if (!piles) return;
    const GameAction& action = step.action;
    step.log.Info(search.texts.start, action.sourceSide, AttemptsOf(action), FilterText{action.searchFilter});
    CountSuccesses(step, search.texts,
                   [&] { return (piles->*search.take)(action.sourceSide, action.searchFilter); });
}

// The match would take its first empty cell, not knowing that a summon may be on its way there.
int ChooseRecruitCell(const ActionStep& step, int side) {
    // With no cell claimed, the match's own choice cannot collide with a pending summon, so -1
    // hands the decision over.
    if (ClaimedCells(step, side).none()) return -1;
    const CellSet free = FreeCells(step, side);
    for (int index = 0; index < CellCount; ++index)
        if (free[index]) return index;
    return -1;
}

// Only the first unit goes to the cell that the action asks for.
void ExecuteRecruitment(ActionStep& step, const Recruitment& recruitment) {
    IPileSearchContext* piles = step.match.SearchContext();
    if (!piles) return;
    const GameAction& action = step.action;
    const int side = action.sourceSide;
    step.log.Info(recruitment.texts.start, side, AttemptsOf(action), action.targetIndex);
    CountSuccesses(step, recruitment.texts, [&] {
        // The action is held by reference, so this sees the running tally. With target cell 5 and
        // three attempts, a failed first attempt leaves the value at 0 and the second asks for
        // cell 5 again; after a success, ChooseRecruitCell decides.
        const bool hasCell = action.value == 0 && action.targetIndex >= 0;
        return (piles->*recruitment.place)(side, action.searchFilter,
                                           hasCell ? action.targetIndex : ChooseRecruitCell(step, side));
    });
}

// Here the count is in value, unlike AttemptsOf; 0 or less is read as one card.
int CardsDrawnBy(const GameAction& action) {
    return std::max(1, action.value);
}

// The member pointer names the pile to discard from. The count is passed on unchanged, without the
// minimum of one that draws have.
void Discard(ActionStep& step, void (IActionQueueContext::*discard)(int side, int count)) {
    const GameAction& action = step.action;
    (step.match.*discard)(action.sourceSide, action.value);
    step.log.Info("[ActionQueue] {0}: side={1} count={2}", action.type, action.sourceSide, action.value);
}

} // namespace

void ProcessOnCardDrawTriggers(ActionStep& step, int drawSide) {
    FireSideTriggers(step, drawSide, EffectTrigger::OnCardDraw);
}

void ExecuteDrawCard(ActionStep& step) {
    const int count = CardsDrawnBy(step.action);
    // The whole batch is drawn before the first reaction. For a count of 3 this is one DrawCards
    // call followed by three rounds of triggers, each created with all the drawn cards already in
    // place.
    step.match.DrawCards(step.action.sourceSide, count);
    for (int card = 0; card < count; ++card)
        ProcessOnCardDrawTriggers(step, step.action.sourceSide);
    step.log.Info("[ActionQueue] DrawCard: side={0} count={1} (batch draw + per-card trigger)",
                  step.action.sourceSide, CardsDrawnBy(step.action));
}

// Must stay in step with ExecuteDrawCard: the same count gives the same number of rounds, only
// without the call to DrawCards.
void ExecuteOnCardDrawTrigger(ActionStep& step) {
    const int count = CardsDrawnBy(step.action);
    for (int card = 0; card < count; ++card)
        ProcessOnCardDrawTriggers(step, step.action.sourceSide);
    step.log.Info("[ActionQueue] OnCardDrawTrigger: side={0} count={1} (trigger only, no draw)",
                  step.action.sourceSide, CardsDrawnBy(step.action));
}

void ExecuteDiscardCard(ActionStep& step) {
    Discard(step, &IActionQueueContext::DiscardRandomCards);
}

void ExecuteDiscardFromDeck(ActionStep& step) {
    Discard(step, &IActionQueueContext::DiscardRandomFromDeck);
}

void ExecuteDiscardFromHand(ActionStep& step) {
    Discard(step, &IActionQueueContext::DiscardRandomFromHand);
}

void ExecuteSearchDeck(ActionStep& step) {
    ExecuteHandSearch(step, DeckSearch);
}

void ExecuteSearchDiscard(ActionStep& step) {
    ExecuteHandSearch(step, DiscardSearch);
}

void ExecuteSummonFromDeck(ActionStep& step) {
    ExecuteRecruitment(step, DeckRecruitment);
}

void ExecuteSummonFromDiscard(ActionStep& step) {
    ExecuteRecruitment(step, DiscardRecruitment);
}

void ExecuteAddTopCard(ActionStep& step) {
    IPileSearchContext* piles = step.match.SearchContext();
    if (!piles) return;
    const int side = step.action.sourceSide;
    step.log.Info("[ActionQueue] ExecuteAddTopCard: side={0} count={1}", side, AttemptsOf(step.action));
    // The top card is taken whatever it is, so the action's search filter plays no part.
    CountSuccesses(step, {.success = "[ActionQueue] AddTopCard: {0}"},
                   [&] { return piles->AddTopCardToHand(side); });
}

void ExecuteShuffleIntoDeck(ActionStep& step) {
    IPileSearchContext* piles = step.match.SearchContext();
    if (!piles) return;
    const CardId card = ToCardId(step.action.cardId);
    // Checked before the pile is touched, so an action without a card changes nothing. Unlike the
    // searches, this makes a single shuffle and leaves the action's value alone.
    if (card == CardId::None) return step.log.Warning("[ActionQueue] ShuffleIntoDeck: Invalid cardId");
    piles->ShuffleCardIntoDeck(step.action.sourceSide, card);
    step.log.Info("[ActionQueue] ShuffleIntoDeck: side={0} card={1}", step.action.sourceSide, card);
}

// True means that the type belongs here, not that anything was found: a search without matches, or
// without piles to search, still answers true.
bool TryHandleSearchEffect(ActionStep& step) {
    using enum EffectType;
    switch (step.action.effectType) {
    case SearchDeck: ExecuteSearchDeck(step); return true;
    case SearchDiscard: ExecuteSearchDiscard(step); return true;
    case SummonFromDeck: ExecuteSummonFromDeck(step); return true;
    case SummonFromDiscard: ExecuteSummonFromDiscard(step); return true;
    case AddTopCard: ExecuteAddTopCard(step); return true;
    case ShuffleIntoDeck: ExecuteShuffleIntoDeck(step); return true;
    default: return false;
    }
}

} // namespace tessivar
