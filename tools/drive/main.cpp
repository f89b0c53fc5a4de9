/*
 * Runs a script against the game from the command line. The options become launch options for a
 * `Drive`, which runs the script and then finishes the game, so that faults on its way out count
 * as well. An exception from any of these steps ends in the handler of `main`, which prints it and
 * returns 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Drive.h"
#include "drive/Script.h"
#include "platform/runtime/Text.h"
#include "support/runtime/TemporaryFolder.h"

using namespace tessivar;

namespace {

QSize ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0, which makes the size empty. "1280" alone would give the
    // same number for both sides, hence the count of the parts below.
    const QSize size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size.isEmpty() || size.width() > 8192 || size.height() > 8192)
        throw std::runtime_error("--size takes a width and a height up to 8192, such as 1280x720");
    return size;
}

void Run(const LaunchOptions& options, QSize size, VirtualScreen::Kind kind, int drawInterval,
         const std::string& script) {
    std::ifstream file(script);
    // For "-" the stream stays unused and its state does not matter, as the script then comes from
    // standard input.
    if (script != "-" && !file) throw std::runtime_error("cannot read " + script);
    Drive drive(options, size, kind);
    drive.DrawEvery(drawInterval);
    // The script's first command may already need the items of this scene, so it has to be active
    // before.
    if (!options.scene.empty())
        if (!drive.GetPilot().WaitUntil(
                [&] { return SceneManager::Current().ActiveName() == options.scene; }))
            throw std::runtime_error("the scene " + options.scene + " did not open");
    RunScript(drive, script == "-" ? std::cin : file, script);
    // Called here and not left to the destructor, because it throws the faults that show up while
    // the game ends.
    drive.Finish();
}

} // namespace

int main(int argc, char** argv) try {
    // Declared before everything that uses it, so the folder outlasts the game, which lives inside
    // `Run`. It is created even if --data-dir names another one.
    const TemporaryFolder scratch;
    LaunchOptions options{.dataDir = scratch.Path()};
    std::uint64_t seed = 1;
    std::string size = "1280x720";
    int drawInterval = 0;
    bool window = false;
    std::string script;

    CLI::App cli("Runs Tessivar on a virtual clock, from a script of taps", "tessivar-drive");
    cli.add_option("--data-dir", options.dataDir, "Default: a new, temporary one")->type_name("DIR");
    cli.add_option("--server", options.serverUrl, "Play on a server, in real time")->type_name("URL");
    cli.add_option("--size", size, "Of the window")->type_name("WxH")->capture_default_str();
    cli.add_option("--seed", seed, "Of the random source")->type_name("N")->capture_default_str();
    cli.add_option("--scene", options.scene, "Open this scene directly")->type_name("NAME");
    cli.add_option("--draw-every", drawInterval, "Draw every Nth frame; default: none")->type_name("N");
    cli.add_flag("--window", window, "Show a real window on $DISPLAY, drawn by OpenGL as the game is");
    cli.add_flag("--verbose", options.verbose, "Also print information lines");
    cli.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    cli.footer(DescribeCommands());
    // The macro returns from `main` by itself after --help or a bad argument, so what follows sees
    // only parsed options.
    CLI11_PARSE(cli, argc, argv);
    // Set on each run, so without --seed the seed is 1 and not left open.
    options.seed = seed;

    const auto kind = window ? VirtualScreen::Kind::Window : VirtualScreen::Kind::Virtual;
    Run(options, ParseSize(size), kind, drawInterval, script);
} catch (const std::exception& error) {
    std::cerr << "tessivar-drive: " << error.what() << '\n';
    return 1;
}
