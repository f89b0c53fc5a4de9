#include <benchmark/benchmark.h>

#include <chrono>

#include "support/net/Playout.h"

namespace tessivar {
namespace {

// Whole matches of the random player against the computer, each with its scene load, deal and mulligan. A
// move is a card, an attack or an ended turn of either side, with all that it causes.
void RandomPlay(benchmark::State& timing) {
    TestMatch match;
    auto& host = match.Host();
    const auto decks = AllShippedDecks();
    host.settings.aiUsesPlayerDeck = host.settings.mirrorDeckToOpponent = false;
    Random random(1);
    double moves = 0;

    for ([[maybe_unused]] const auto round : timing) {
        host.SelectDeck(random.Pick(decks).cards);
        host.settings.opponentStartingDeck.clear();
        std::ranges::transform(random.Pick(decks).cards,
                               std::back_inserter(host.settings.opponentStartingDeck), ToCardId);
        match.Restart();
        const auto playout = PlayOut(match, {.seed = random.Next(), .checksInvariants = false});
        if (playout.fault) return timing.SkipWithError(playout.fault->c_str());
        moves += playout.moves;
    }
    timing.counters["moves_per_second"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
}

// One step of the computer opponent with full boards, a full hand and full energy. Both orders of a step are
// timed in turn: attacks first, and cards first. Putting the position back is not. The boards hold the
// content's units and the hand its spells, in authored order, starting again from the first where there are
// fewer than places.
void OpponentDecision(benchmark::State& timing) {
    MatchSetup setup;
    setup.settings.enableAI = false;
    TestMatch match(setup);
    match.StartPlaying();
    match.GiveTurnTo(AI_SIDE);

    std::vector<CardId> spells;
    std::vector<int> units;
    for (const auto& card : CardContent::GetAllCards())
        card.IsSpellCard() ? spells.push_back(card.Id()) : units.push_back(card.SummonUnitType());
    if (units.empty() || spells.empty())
        return timing.SkipWithError("The content needs a unit card and a spell card");
    for (int place = 0; place < SideCount * CellCount; ++place)
        match.Place(place % SideCount, place / SideCount, units[place % units.size()]);
    std::vector<CardId> hand;
    for (int slot = 0; slot < MaxHandSize; ++slot)
        hand.push_back(spells[slot % spells.size()]);

    auto& parts = match.Host().Manager().Match();
    const BattleState position = parts.state;
    bool cardsFirst = false;
    for ([[maybe_unused]] const auto round : timing) {
        parts.resolution.Abandon();
        match.RestoreState(position);
        parts.piles.discard[AI_SIDE].Clear();
        match.SetHand(AI_SIDE, hand);
        cardsFirst = !cardsFirst;
        auto& profile = parts.opponent.Profile();
        profile.skill = 1.f;
        profile.strategy = cardsFirst ? AIStrategyType::Control : AIStrategyType::Midrange;
        profile.deckElement = Element::None;
        profile.playerRating = 1500;
        profile.noMisplay = profile.noEarlyEnd = false;
        profile.isSkillDetected = profile.isStrategyDetected = profile.isElementDetected = true;
        profile.isRatingDetected = true;

        const auto start = std::chrono::steady_clock::now();
        const auto result = parts.opponent.TryAIAction();
        timing.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (result != ComputerOpponent::StepResult::Acted)
            return timing.SkipWithError("The opponent found no move");
    }
}

BENCHMARK(RandomPlay)->Name("Rules/RandomPlay")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpponentDecision)->Name("Rules/OpponentDecision")->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
} // namespace tessivar
