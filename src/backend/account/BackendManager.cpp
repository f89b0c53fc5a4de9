/*
 * Runs the dependency check one frame after Initialize, stores the client or an error text, and
 * then tells listeners and waiting tasks.
 */
#include "backend/account/BackendManager.h"

#include "platform/cloud/client/CloudClient.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

namespace tessivar {

DocumentClient* DefaultDatabase() {
    auto* client = CloudClient::Find();
    return client ? &client->Documents() : nullptr;
}

BackendManager::BackendManager(DependencyCheck check)
    : check(check ? std::move(check) : &CloudClient::Find) {}

void BackendManager::Awake() {
    if (ClaimInstance(this) && initializeOnAwake) Initialize();
}

void BackendManager::Initialize() {
    // `checking` covers the frame before the check ends and `initialized` the time after it, so
    // the check never runs twice.
    if (initialized || checking.IsRunning()) {
        log.Info("Already initialized");
        return;
    }
    log.Info("Checking dependencies...");
    checking = StartRoutine(CheckCo());
}

Routine BackendManager::CheckCo() {
    co_await NextFrame();
    // Kept when the check returns null; an exception replaces it with its own text.
    std::string status = "no backend client is installed";
    try {
        app = check();
    } catch (const std::exception& error) {
        status = error.what();
    }
    // Set on failure too, and before the event, so handlers see a finished check.
    initialized = true;
    if (app) {
        log.Info("✅ Initialized");
    } else {
        initError = "The backend is unavailable: " + status;
        log.Error("❌ {0}", initError);
    }
    OnInitialized(IsAvailable());
}

Task<bool> BackendManager::WaitForInitializationAsync() {
    constexpr double PollSeconds = 0.1;
    // If Initialize is never called, this waits forever.
    while (!initialized)
        co_await RealSeconds(PollSeconds);
    co_return IsAvailable();
}

} // namespace tessivar
