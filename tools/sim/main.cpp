/*
 * Turns the command line into one of three runs: random matches by default, a balance report, or a
 * balance check. The chosen run's verdict becomes the exit code, 0 for sound and 1 otherwise. An
 * exception that escapes is printed and also ends in 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "Simulations.h"

int main(int argc, char** argv) try {
    int matches = 1000;
    std::uint64_t seed = 1;
    bool twoPeers = false;
    bool balance = false;
    bool checkBalance = false;

    CLI::App app("Plays many matches without a screen, to find broken rules or to measure the balance.");
    app.add_option("--matches", matches, "How many matches; with --balance, how many for each pairing")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--seed", seed, "The seed of the first match")->capture_default_str();
    auto* peersOption =
        app.add_flag("--two-peers", twoPeers, "Two players over a delayed link, not the computer");
    auto* balanceOption =
        app.add_flag("--balance", balance, "Print the greedy player's win rates")->excludes(peersOption);
    app.add_flag(
           "--check-balance", checkBalance,
           "Fail when a starter deck or a campaign stage leaves its band; plays a fixed number of matches")
        ->excludes(peersOption)
        ->excludes(balanceOption);
    // The macro returns from main on a parse error or a help request, so no match starts then.
    CLI11_PARSE(app, argc, argv);

    // The excludes rules let at most one mode flag through. The check takes only the seed, so a
    // given match count has no effect there.
    const bool isSound = checkBalance ? tessivar::CheckBalance(seed)
                         : balance    ? tessivar::ReportBalance(matches, seed)
                                      : tessivar::PlayRandomMatches(matches, seed, twoPeers);
    return isSound ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "tessivar-sim: " << error.what() << '\n';
    return 1;
}
