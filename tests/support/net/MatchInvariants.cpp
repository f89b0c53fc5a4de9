/*
 * Checks a resting match for broken rules and keeps a running count of the cards each side should
 * own. The count starts from the deck lists and is then adjusted by handlers on the host's action
 * queue and battle events; the checks compare it with the cards really found in hands, piles and
 * on the boards. Each peer is also checked for logged errors, unexpected warnings and a view that
 * strays from the authority. Because a count is adjusted at several points of one action, it need
 * only agree once everything has resolved.
 */
#include "support/net/MatchInvariants.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "content/cards/UnitContent.h"
#include "net/BattleInvariants.h"

namespace tessivar {
namespace {

// A token stands for no card.
int CardsIn(int unitType) {
    return CardContent::TryGetByUnitType(unitType) ? 1 : 0;
}

// Warnings that a sound match logs in ordinary play. The end of a match stands out among the turns before
// it; the client's player does not apply draw reactions and area or pattern effects to its mirror, nor a
// stealth break for an effect's base damage, which has no unit; a summon finds the board full; and every
// unit's entrance has no manager to hand its on-play effect to.
struct ExpectedWarning {
    std::string_view text;
    // The rest of the line tells which one, or how many; or, for a unit's line, which unit.
    enum class Match { Whole, Start, End } match = Match::Whole;
};

constexpr std::array<ExpectedWarning, 8> ExpectedWarnings{{
    {"[BattleNetGameManager] MATCH ENDED", ExpectedWarning::Match::Start},
    {"[StreamPlayer] Unhandled action type: OnCardDrawTrigger"},
    {"[StreamPlayer] Unhandled action type: PatternFX"},
    {"[StreamPlayer] Unhandled action type: AreaFX"},
    {"[ClientGameState] Invalid index: -1"},
    {"[ActionQueue] SummonToken: no empty cell for token ", ExpectedWarning::Match::Start},
    {"[ActionQueue] SummonRandom: no empty cell"},
    {"[UnitView] OnSpawnComplete: GM is null!", ExpectedWarning::Match::End},
}};

// Without a marked kind, the whole line has to match, so a known warning with anything added to it
// is reported.
bool IsExpected(std::string_view warning) {
    return std::ranges::any_of(ExpectedWarnings, [&](const ExpectedWarning& expected) {
        switch (expected.match) {
        case ExpectedWarning::Match::Start: return warning.starts_with(expected.text);
        case ExpectedWarning::Match::End: return warning.ends_with(expected.text);
        default: return warning == expected.text;
        }
    });
}

bool HasSameCells(const StateSnapshot& a, const StateSnapshot& b) {
    // The values before the first cell are left out of the comparison, so a difference there is
    // not reported.
    constexpr int FirstCellValue = 6;
    return std::equal(a.begin() + FirstCellValue, a.end(), b.begin() + FirstCellValue);
}

} // namespace

std::optional<std::string> FirstUnexpectedWarning(const std::vector<std::string>& warnings) {
    const auto unexpected = std::ranges::find_if_not(warnings, IsExpected);
    if (unexpected == warnings.end()) return std::nullopt;
    return *unexpected;
}

// The handlers keep a pointer to this object, so it has to stay in place while they are
// subscribed. Cards that were created or destroyed before this point are not accounted for.
MatchInvariants::MatchInvariants(TestMatch& match) : match(match), authority(match.Host().Manager().Match()) {
    for (const int side : BothSides)
        expectedCards[side] = authority.deckLists.GetDeckCountForSide(side);

    auto& queue = match.Host().Components().actionQueue;
    queue.OnActionStarted.Subscribe(subscriptions, std::bind_front(&MatchInvariants::NoteBefore, this));
    queue.OnActionCompleted.Subscribe(subscriptions, std::bind_front(&MatchInvariants::NoteAfter, this));
    // The test yields 1 for a summon card and 0 for a spell, so only a summon lowers the count
    // here; a completed SummonUnit is counted in NoteAfter.
    authority.events.CardPlayedFx.Subscribe(subscriptions, [this](int side, int, CardId card) {
        expectedCards[side] -= CardContent::Get(card).IsSummonCard();
    });
    // A recruit from the deck leaves its card on the discard pile as well.
    authority.events.SummonedFx.Subscribe(subscriptions, [this](int side, int, int, int source) {
        expectedCards[side] += source == BattleEvents::SearchSource_Deck;
    });
}

// This has to run before the action does, because it reads the target and the hand as they are
// about to be changed. A discard of 5 from a hand of 3 costs 3 cards. A transform counts the
// difference, so a unit with a card that becomes a token costs 1 and the reverse adds 1. A bounce
// loses the card only when the hand is full; otherwise it just moves from the board to the hand.
void MatchInvariants::NoteBefore(const GameAction& action) {
    const auto* target = IsSide(action.targetSide)
                             ? authority.boards.FindUnit(action.targetSide, action.targetIndex)
                             : nullptr;
    const auto& handCount = authority.state.handCount;
    if (action.type == GameActionType::DiscardCard)
        expectedCards[action.sourceSide] -= std::clamp(action.value, 0, handCount[action.sourceSide]);
    else if (action.type == GameActionType::Transform && target)
        expectedCards[action.targetSide] += CardsIn(action.unitType) - CardsIn(target->unitType);
    else if (action.type == GameActionType::Bounce && target && handCount[action.targetSide] == MaxHandSize)
        expectedCards[action.targetSide] -= CardsIn(target->unitType);
}

// A summon is counted once it has completed, and only with a value above 0; a token adds nothing.
// A shuffle adds as many cards as its value says.
void MatchInvariants::NoteAfter(const GameAction& action) {
    if (action.type == GameActionType::SummonUnit && action.value > 0)
        expectedCards[action.sourceSide] += CardsIn(action.unitType);
    else if (action.type == GameActionType::Effect && action.effectType == EffectType::ShuffleIntoDeck)
        expectedCards[action.sourceSide] += action.value;
}

// With 3 cards in hand, 20 to draw, 4 discarded, and two units with cards beside a token on the
// board, the result is 29.
int MatchInvariants::CountCardsOf(int side) const {
    int cards = authority.hands.CountHandCards(side) + authority.piles.draw[side].Count() +
                authority.piles.discard[side].Count();
    for (const auto& cell : authority.state.board[side])
        cards += CardsIn(cell.unitType);
    return cards;
}

std::optional<std::string> MatchInvariants::FindBroken() const {
    // The host's runtime stays current until the function returns, for every check below.
    const auto scope = match.Host().runtime.Enter();
    for (const int side : BothSides) {
        auto broken = CheckSide(side);
        // A side's own rules come first, and its peer is looked at only if they hold. Side 0 is
        // the host and is always there; side 1 is skipped when no guest has joined.
        if (!broken && (side == 0 || match.HasGuest())) broken = CheckPeer(match.PeerOf(side));
        if (broken) return Format("Turn {0}, side {1}: {2}", authority.state.turnCount, side, *broken);
    }
    return std::nullopt;
}

std::optional<std::string> MatchInvariants::CheckSide(int side) const {
    if (auto broken = FindBrokenInvariant(authority, side)) return broken;
    const auto& state = authority.state;
    // A base at 0 while effects still resolve would trip this, which is one reason to wait until
    // the match has settled.
    if (state.baseHp[side] == 0 && !state.matchEnded) return "the base has fallen, but the match goes on";
    if (CountCardsOf(side) != expectedCards[side])
        return Format("there are {0} cards where there should be {1}", CountCardsOf(side),
                      expectedCards[side]);
    return std::nullopt;
}

std::optional<std::string> MatchInvariants::CheckPeer(TestPeer& peer) const {
    if (!peer.runtime.errors.empty()) return "logged the error " + peer.runtime.errors.front();
    if (auto warning = FirstUnexpectedWarning(peer.runtime.warnings)) return "logged the warning " + *warning;
    if (peer.OwnHand() != authority.hands.Of(peer.Side())) return "the player sees another hand";
    if (peer.input.told.isResolving) return "input is still locked";
    // The host holds the authority itself, so the comparisons below are meaningful for the guest
    // alone.
    if (&peer == &match.Host()) return std::nullopt;

    // The whole block is compared byte by byte, so a field added to the state is covered without a
    // change here.
    if (std::memcmp(&peer.State(), &authority.state, sizeof(BattleState)) != 0)
        return "the peers' blocks differ";
    // The mirror is kept apart from the replicated block, so it can be wrong even when the blocks
    // agree.
    if (!HasSameCells(peer.Components().mirror.CreateSnapshot(), authority.stream.CreateStateSnapshot()))
        return "the mirror differs from the boards";
    return std::nullopt;
}

} // namespace tessivar
