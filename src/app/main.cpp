/*
 * Reads the command line into LaunchOptions, checks that there is a display, and hands over to
 * PlayInWindow. Exceptions from any of these steps reach the handler at the end, which makes the
 * exit code 1.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/GameWindow.h"
#include "platform/runtime/Application.h"

namespace {

bool HasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) {
                                   // A variable that is set but empty counts as missing:
                                   // DISPLAY="" alone gives false, QT_QPA_PLATFORM=offscreen alone
                                   // gives true.
                                   const char* value = std::getenv(name);
                                   return value && *value;
                               });
}

} // namespace

// Every failure, setting up included, ends with a line that says why rather than with an abort.
int main(int argc, char** argv) try {
    using namespace tessivar;
    LaunchOptions options{.dataDir = LaunchOptions::DefaultDataDir()};
    bool fullscreen = false;

    CLI::App cli("Tessivar, a tactical card battler", "tessivar");
    cli.set_version_flag("--version", "Tessivar " + std::string(Application::Version()));
    cli.add_option("--data-dir", options.dataDir, "Where progress and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--server", options.serverUrl, "Play on a server (ws://… or wss://…)")->type_name("URL");
    cli.add_flag("--fullscreen", fullscreen, "Fill the screen");
    cli.add_flag("--verbose", options.verbose, "Also print information lines");
    // The macro returns from main on a parse error, and also for --help and --version, which
    // therefore work without a display.
    CLI11_PARSE(cli, argc, argv);

    if (!HasDisplay()) throw std::runtime_error("No display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    PlayInWindow(options, fullscreen);
} catch (const std::exception& error) {
    std::cerr << "tessivar: " << error.what() << '\n';
    return 1;
}
