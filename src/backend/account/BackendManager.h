#pragma once

#include "backend/ServiceLog.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

namespace tessivar {

class CloudClient;
class DocumentClient;

// The current runtime's document database, or null when there is no backend client.
DocumentClient* DefaultDatabase();

// Finds out, once, whether there is a backend client. "Available" means that the client exists, not that a
// server has answered, so that what is cached on the device still applies offline.
class BackendManager : public Component, public Singleton<BackendManager> {
public:
    // Gives the client, or null when there is none. One that throws counts as giving none.
    using DependencyCheck = std::function<CloudClient*()>;

    // By default the check looks for the client among the runtime's services.
    explicit BackendManager(DependencyCheck check = {});

    // Starts the check, which ends on the next frame.
    void Initialize();
    // Ends with `IsAvailable()` once the check has.
    Task<bool> WaitForInitializationAsync();

    bool IsInitialized() const { return initialized; }
    bool IsAvailable() const { return app != nullptr; }
    const std::string& InitError() const { return initError; }
    CloudClient* App() const { return app; }

    // Raised once, with `IsAvailable()`. Look at `IsInitialized()` before subscribing.
    Event<bool> OnInitialized;

    bool initializeOnAwake = true;
    ServiceLog log{"[Backend] "};

private:
    void Awake() override;
    Routine CheckCo();

    DependencyCheck check;
    RoutineHandle checking;
    bool initialized = false;
    CloudClient* app = nullptr;
    std::string initError;
};

} // namespace tessivar
