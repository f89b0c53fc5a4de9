/*
 * Feeds inputs to one of two fuzz targets and stops at the first fault. The inputs are generated
 * from consecutive seeds or, if files are named, read from those. Both ways lead through `Replay`,
 * which reads its input from disk, so a saved case takes the same path as a fresh one.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "support/net/MessageFuzzer.h"
#include "support/server/ServerFuzzer.h"

namespace {

using namespace tessivar;

// A generator and the function that takes its inputs, chosen together so that the two fit. `run`
// returns the fault's description, or nothing if there was none.
struct Target {
    std::vector<std::uint8_t> (*generate)(std::uint64_t seed);
    std::optional<std::string> (*run)(std::span<const std::uint8_t> input);
};

bool Replay(const Target& target, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
    const auto fault = target.run(input);
    if (fault) std::cerr << path << ": " << *fault << '\n';
    return !fault;
}

// Each input is on disk before it runs, so that it is still there after a crash.
bool Explore(const Target& target, std::uint64_t firstSeed, std::uint64_t runs, const std::string& path) {
    for (std::uint64_t run = 0; run < runs; ++run) {
        // Each input depends on its own seed alone: with --seed 1 the fourth comes from seed 4,
        // and --seed 4 --runs 1 makes it again.
        const auto input = target.generate(firstSeed + run);
        std::ofstream file(path, std::ios::binary);
        // The flush has to come before `Replay`, which opens the file a second time while this
        // stream still holds it.
        if (!(file << std::string(input.begin(), input.end()) << std::flush)) {
            std::cerr << "Cannot write " << path << '\n';
            return false;
        }
        if (!Replay(target, path)) return false;
    }
    // Reached only when no input had a fault; the early returns above leave the file in place.
    std::filesystem::remove(path);
    std::cout << runs << " inputs, no fault\n";
    return true;
}

} // namespace

int main(int argc, char** argv) try {
    std::uint64_t runs = 10'000;
    std::uint64_t seed = 1;
    std::string output = "fuzz-case.bin";
    std::vector<std::string> cases;
    bool atServer = false;

    CLI::App app("Feeds arbitrary messages to both peers of a battle. Best run from the sanitizer build.");
    app.add_flag("--server", atServer, "Feed the server instead");
    app.add_option("--runs", runs, "How many inputs to generate")->capture_default_str();
    app.add_option("--seed", seed, "The seed of the first input")->capture_default_str();
    app.add_option("--output", output, "Where an input that fails or crashes is left")->capture_default_str();
    app.add_option("cases", cases, "Saved inputs to replay instead")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    const Target target = atServer ? Target{GenerateServerFuzzInput, FuzzServer}
                                   : Target{GenerateFuzzInput, FuzzBattleMessages};
    if (cases.empty()) return Explore(target, seed, runs, output) ? 0 : 1;
    // Stops at the first case with a fault, so the cases after it are not run. The seed, the
    // number of runs and the output path play no part here.
    return std::ranges::all_of(cases, std::bind_front(Replay, target)) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "tessivar-fuzz: " << error.what() << '\n';
    return 1;
}
