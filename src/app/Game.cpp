#include "app/Game.h"

#include <filesystem>

#include <malloc.h>
#include <unistd.h>

#include "platform/cloud/InstallCloud.h"

namespace tessivar {
namespace {

const std::string& Prepared(const std::string& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (!error && ::access(dataDir.c_str(), W_OK) != 0) error = {errno, std::generic_category()};
    if (error)
        throw std::runtime_error(Format("Cannot use the data folder {0}: {1}", dataDir, error.message()));
    return dataDir;
}

// Left to itself, glibc moves large blocks into the heap once one has been freed, and the pictures of every
// scene then leave holes that are never given back.
void KeepPicturesOutOfTheHeap() {
#ifdef M_MMAP_THRESHOLD
    ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace

Game::Game(QQuickWindow& window, const LaunchOptions& options)
    : runtime({.dataDir = Prepared(options.dataDir), .seed = options.seed}), host(runtime, window) {
    KeepPicturesOutOfTheHeap();
    if (options.verbose) runtime.log.threshold = LogLevel::Info;
    if (!options.scene.empty() && !runtime.scenes.Has(options.scene))
        throw std::runtime_error(Format("There is no scene '{0}'", options.scene));
    runtime.services.State<LaunchOptions>() = options;
    InstallCloud(options.dataDir, options.serverUrl);
    runtime.scenes.Load("Boot");
}

} // namespace tessivar
