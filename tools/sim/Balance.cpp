#include <iostream>

#include "Simulations.h"
#include "content/campaign/CampaignConfigSO.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "net/MatchContext.h"
#include "support/net/Playout.h"

namespace tessivar {
namespace {

// The same for every pool deck, so that only the decks differ.
constexpr float PoolSkill = 0.85f;

// The turns that each of side 0's wins took, in ascending order.
std::vector<int> PlayPairing(const MatchSetup& setup, int matches) {
    TestMatch match(setup);
    std::vector<int> wins;
    for (int played = 0; played < matches; ++played, match.Restart()) {
        const auto playout = PlayOut(match, {.style = PlayStyle::Greedy, .checksInvariants = false});
        if (playout.fault) throw std::runtime_error(*playout.fault);
        if (playout.winnerSide == 0) wins.push_back(playout.turns);
    }
    std::ranges::sort(wins);
    return wins;
}

double Percent(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void ReportStage(const CampaignStage& stage, const StarterDeckEntry& deck, int matches, std::uint64_t seed) {
    const auto enter = [&](TestPeer& peer) { EnterCampaignStage(peer, stage.stageId); };
    const auto wins = PlayPairing({.seed = seed, .hostDeck = deck.cardIds, .prepare = enter}, matches);
    const auto withStars = [&](int stars) {
        return Percent(
            std::ranges::count_if(wins, [&](int turns) { return stage.CalculateStars(turns) >= stars; }),
            wins.size());
    };
    std::cout << Format("{0,-8}{1,6:F1}%{2,14}{3,12:F1}%{4,12:F1}%", stage.stageId,
                        Percent(wins.size(), matches), wins.empty() ? 0 : wins[wins.size() / 2], withStars(2),
                        withStars(3))
              << std::endl;
}

void ReportCampaign(const StarterDeckEntry& deck, int matches, std::uint64_t seed) {
    std::cout << Format("The campaign with the {0} starter deck. Turns and stars are those of the wins.\n",
                        deck.element)
              << "stage      wins  median turns   2+ stars      3 stars\n";
    for (const auto& chapter : CampaignConfigSO::Shipped()->chapters)
        for (const auto& stage : chapter.stages)
            ReportStage(stage, deck, matches, seed);
}

void ReportStarterDecks(const std::vector<const StarterDeckEntry*>& decks, int matches, std::uint64_t seed) {
    std::cout << "\nThe starter decks: wins of the row against the column.\n" << Format("{0,-8}", "");
    for (const auto* column : decks)
        std::cout << Format("{0,8}", column->element);
    for (const auto* row : decks) {
        std::cout << Format("\n{0,-8}", row->element);
        for (const auto* column : decks) {
            const MatchSetup setup{
                .seed = seed++, .twoPeers = true, .hostDeck = row->cardIds, .guestDeck = column->cardIds};
            std::cout << (row == column
                              ? Format("{0,8}", "-")
                              : Format("{0,7:F1}%", Percent(PlayPairing(setup, matches).size(), matches)))
                      << std::flush;
        }
    }
    std::cout << '\n';
}

double PoolDeckWinRate(const AIDeckPoolSO::AIDeckEntry& entry,
                       const std::vector<const StarterDeckEntry*>& starters, int matches,
                       std::uint64_t seed) {
    const auto enter = [&](TestPeer&) {
        MatchContext::SetSinglePlayerContext("", 0, 0, entry.element, PoolSkill, false, 0, entry.deckId,
                                             entry.strategyType, 0, false);
    };
    std::size_t playerWins = 0;
    for (const auto* starter : starters)
        playerWins +=
            PlayPairing({.seed = seed++, .hostDeck = starter->cardIds, .prepare = enter}, matches).size();
    return 100 - Percent(playerWins, matches * starters.size());
}

void ReportDeckPool(const std::vector<const StarterDeckEntry*>& starters, int matches, std::uint64_t seed) {
    std::cout << Format(
        "\nThe computer's pool at skill {0:F2}: matches it does not lose to the starter decks.\n", PoolSkill);
    for (const auto* entry : AIDeckPoolSO::Shipped()->GetValidDecks())
        std::cout << Format("{0,-16}{1,-8}{2,6:F1}%", entry->deckId, entry->difficulty,
                            PoolDeckWinRate(*entry, starters, matches, seed))
                  << std::endl;
}

} // namespace

bool ReportBalance(int matchesPerPairing, std::uint64_t seed) {
    const TestRuntime content;
    const auto decks = StarterDeckConfigSO::Shipped()->ValidDecks();
    try {
        ReportCampaign(*decks.front(), matchesPerPairing, seed);
        ReportStarterDecks(decks, matchesPerPairing, seed);
        ReportDeckPool(decks, matchesPerPairing, seed);
        return true;
    } catch (const std::exception& failure) {
        std::cerr << "\nSeed " << seed << ": " << failure.what() << '\n';
        return false;
    }
}

} // namespace tessivar
