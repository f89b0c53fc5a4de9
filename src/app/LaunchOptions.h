#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessivar {

// How the game was asked to run. The runtime keeps a copy among its services.
struct LaunchOptions {
    // The folder "tessivar" in the user's XDG data folder.
    static std::string DefaultDataDir();

    std::string dataDir;
    // Without one the backend runs inside the game.
    std::string serverUrl;
    bool verbose = false;

    // For developers' tools.
    std::optional<std::uint64_t> seed;
    // The scene to open once the game has booted, in place of the title.
    std::string scene;
};

} // namespace tessivar
