/*
 * Measures the balance of decks and campaign by playing whole matches with the greedy style and
 * counting who wins. `PlayMatches` does the playing for both entry points: `ReportBalance` prints
 * tables for a chosen number of matches, and `CheckBalance` plays fixed samples and holds the
 * rates against bands. The seeds within a run all derive from the one passed in, so a run can be
 * repeated from it. An exception during the matches ends the run with a line that names that seed,
 * and with false.
 */
#include <iostream>
#include <optional>
#include <tuple>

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

struct Outcomes {
    std::vector<int> wins; // the turns that each of side 0's wins took, in ascending order
    // Counts only wins of side 1. A match without a winner is in neither number, so wins and
    // losses may add up to less than the matches played.
    int losses = 0;
};

Outcomes PlayMatches(const MatchSetup& setup, int matches) {
    TestMatch match(setup);
    Outcomes outcomes;
    // One match object serves the whole series and is restarted after each playout; the setup with
    // its seed goes in once.
    for (int played = 0; played < matches; ++played, match.Restart()) {
        const auto playout = PlayOut(match, {.style = PlayStyle::Greedy, .checksInvariants = false});
        // One faulty playout ends the whole measurement, as a rate that left it out would be over
        // another number of matches.
        if (playout.fault) throw std::runtime_error(*playout.fault);
        if (playout.winnerSide == 0) outcomes.wins.push_back(playout.turns);
        if (playout.winnerSide == 1) ++outcomes.losses;
    }
    // `ReportStage` reads the median straight from this order.
    std::ranges::sort(outcomes.wins);
    return outcomes;
}

std::vector<int> PlayPairing(const MatchSetup& setup, int matches) {
    return PlayMatches(setup, matches).wins;
}

double Percent(std::size_t part, std::size_t whole) {
    // The zero case does occur: a stage without a single win asks for the share of stars among no
    // wins.
    return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void ReportStage(const CampaignStage& stage, const StarterDeckEntry& deck, int matches, std::uint64_t seed) {
    const auto enter = [&](TestPeer& peer) { EnterCampaignStage(peer, stage.stageId); };
    const auto wins = PlayPairing({.seed = seed, .hostDeck = deck.cardIds, .prepare = enter}, matches);
    // The share is of the wins, not of the matches: with 4 wins in 10 matches, one of them with
    // three stars, the stage shows 40% wins and 25% for 3 stars. A win with three stars counts
    // under 2+ as well.
    const auto withStars = [&](int stars) {
        return Percent(
            std::ranges::count_if(wins, [&](int turns) { return stage.CalculateStars(turns) >= stars; }),
            wins.size());
    };
    // For an even number of wins this is the upper of the two middle ones: turns of 5, 7, 9 and 12
    // give 9.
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
            // The seed also goes up for the diagonal, where nothing is played, so it depends only
            // on the cell's position: with three decks and seed 1, the first cell of the second
            // row has seed 4. The row's deck is the host throughout, so a cell and its mirror
            // image are separate samples.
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
    // `seed` is this function's own copy. Each deck of the pool therefore meets the same starter
    // deck under the same seed, which keeps the rates comparable.
    for (const auto* starter : starters)
        playerWins +=
            PlayPairing({.seed = seed++, .hostDeck = starter->cardIds, .prepare = enter}, matches).size();
    // The complement of the player's wins, so a match without a winner counts for the computer: 90
    // player wins in 200 matches give 55%.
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

// The gate's sample and bands. Its rates are those of the sample only: from the same seed they are the same
// on every machine, and a change of one card's numbers moves them by more than its noise, which is about 1.6
// points for a pair of decks and 2.3 for a stage.
constexpr int GateMatchesPerSide = 500;  // for each deck of a pair as the host, so 1,000 for the pair
constexpr int GateMatchesPerStage = 400; // with the Fire starter deck
// Held against each deck of a pair in turn, as a share of all their matches, those without a
// winner included.
constexpr double MostOneDeckBeats = 65;
constexpr double LeastAtTheFirstStage = 85;
// Both ends are allowed: a rate of exactly 25 or 50 passes.
constexpr double LeastAtTheLastStage = 25, MostAtTheLastStage = 50;
// In percentage points between the chapters' mean rates: after a chapter at 60%, one at 64% passes
// and one at 66% fails.
constexpr double MostAChapterRises = 5; // above the chapter before it

// The band comes as finished text because its form differs: an upper limit, a lower limit, a range
// or a comparison with the chapter before.
std::string Failure(const std::string& what, double rate, const std::string& band) {
    return Format("{0}: {1:F1}%, where docs/content.md asks for {2}", what, rate, band);
}

// How often each deck of a pair beats the other, over both choices of the host.
std::vector<std::string> CheckStarterDecks(const std::vector<const StarterDeckEntry*>& decks,
                                           std::uint64_t seed) {
    std::vector<std::string> failures;
    for (std::size_t a = 0; a < decks.size(); ++a) {
        // Starting behind `a` takes each pair once and no deck against itself: four decks make 6
        // pairs and so 6,000 matches.
        for (std::size_t b = a + 1; b < decks.size(); ++b) {
            // Captures the seed by reference and raises it with each call. The two calls below are
            // separate statements, so which series gets which seed is fixed.
            const auto play = [&](const StarterDeckEntry* host, const StarterDeckEntry* guest) {
                return PlayMatches({.seed = seed++,
                                    .twoPeers = true,
                                    .hostDeck = host->cardIds,
                                    .guestDeck = guest->cardIds},
                                   GateMatchesPerSide);
            };
            const auto asHost = play(decks[a], decks[b]);
            const auto asGuest = play(decks[b], decks[a]);
            const double all = 2.0 * GateMatchesPerSide;
            // In the second series `a` is the guest, so its wins there are the host's losses. With
            // 280 wins as host and 240 as guest it has 520 of 1,000, or 52%. Matches without a
            // winner count for neither deck, so the two rates need not add up to 100.
            const double aWins = 100 * static_cast<double>(asHost.wins.size() + asGuest.losses) / all;
            const double bWins = 100 * static_cast<double>(asHost.losses + asGuest.wins.size()) / all;
            std::cout << Format("{0,-8}{1,-8}{2,6:F1}%{3,7:F1}%", decks[a]->element, decks[b]->element, aWins,
                                bWins)
                      << std::endl;
            for (const auto& [winner, loser, rate] :
                 {std::tuple(decks[a], decks[b], aWins), {decks[b], decks[a], bWins}})
                if (rate > MostOneDeckBeats)
                    failures.push_back(Failure(
                        Format("{0} beats {1} in {2:N0} matches", winner->element, loser->element, all), rate,
                        Format("at most {0:F0}%", MostOneDeckBeats)));
        }
    }
    return failures;
}

std::vector<std::string> CheckCampaign(const StarterDeckEntry& deck, std::uint64_t seed) {
    std::vector<std::string> failures;
    const auto& chapters = CampaignConfigSO::Shipped()->chapters;
    // Empty until the first chapter is done, which therefore has nothing to be compared with.
    std::optional<double> previous;
    for (const auto& chapter : chapters) {
        double sum = 0;
        for (const auto& stage : chapter.stages) {
            const auto enter = [&](TestPeer& peer) { EnterCampaignStage(peer, stage.stageId); };
            const double rate = Percent(
                PlayPairing({.seed = seed++, .hostDeck = deck.cardIds, .prepare = enter}, GateMatchesPerStage)
                    .size(),
                GateMatchesPerStage);
            std::cout << Format("{0,-8}{1,6:F1}%", stage.stageId, rate) << std::endl;
            sum += rate;
            const auto what = Format("The {0} starter deck wins {1}", deck.element, stage.stageId);
            // The first and the last stage are recognised by address, which works because `stage`
            // and `chapter` are references into `chapters`; with copies in the loops neither test
            // would ever hold.
            if (&stage == &chapters.front().stages.front() && rate < LeastAtTheFirstStage)
                failures.push_back(Failure(what, rate, Format("at least {0:F0}%", LeastAtTheFirstStage)));
            if (&stage == &chapters.back().stages.back() &&
                (rate < LeastAtTheLastStage || rate > MostAtTheLastStage))
                failures.push_back(
                    Failure(what, rate, Format("{0:F0}-{1:F0}%", LeastAtTheLastStage, MostAtTheLastStage)));
        }
        // Each stage weighs the same, whatever its place in the chapter.
        const double mean = chapter.stages.empty() ? 0 : sum / static_cast<double>(chapter.stages.size());
        if (previous && mean > *previous + MostAChapterRises)
            failures.push_back(
                Failure(Format("The {0} starter deck wins {1} on average", deck.element, chapter.chapterId),
                        mean, Format("a fall from chapter to chapter (it was {0:F1}%)", *previous)));
        previous = mean;
    }
    return failures;
}

} // namespace

bool CheckBalance(std::uint64_t seed) {
    // Created before the shipped content is first asked for and kept until the last match is over,
    // though nothing names it again. `decks` holds pointers, not copies.
    const TestRuntime content;
    const auto decks = StarterDeckConfigSO::Shipped()->ValidDecks();
    try {
        std::cout << "The starter decks, each pair from both sides: how often each beats the other.\n";
        auto failures = CheckStarterDecks(decks, seed);
        std::cout << Format("\nThe campaign with the {0} starter deck: its wins.\n", decks.front()->element);
        // The campaign is judged with the first valid deck, so the order of the decks decides
        // which one that is, and there has to be at least one. The seed is passed by value, so the
        // campaign starts from the same seed as the pairs did.
        std::ranges::move(CheckCampaign(*decks.front(), seed), std::back_inserter(failures));
        // Printed only after everything has been played, so one run shows all the bands that were
        // missed, not just the first.
        for (const auto& failure : failures)
            std::cerr << failure << '\n';
        if (failures.empty()) std::cout << "\nThe balance is within its bands.\n";
        return failures.empty();
    } catch (const std::exception& failure) {
        // A fault in a playout ends up here. The caller gets the same false as for a missed band,
        // and the message tells the two apart.
        std::cerr << "\nSeed " << seed << ": " << failure.what() << '\n';
        return false;
    }
}

bool ReportBalance(int matchesPerPairing, std::uint64_t seed) {
    const TestRuntime content;
    const auto decks = StarterDeckConfigSO::Shipped()->ValidDecks();
    try {
        // Each of the three reports starts from the same seed, so dropping or reordering one
        // leaves the figures of the others as they are.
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
