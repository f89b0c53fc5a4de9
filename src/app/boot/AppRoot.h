#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Singleton.h"

namespace tessivar {

class ContentBootstrap;
class SceneRouter;

// The parent of the services that last for the whole run, each of which has its own `Instance()`. It takes
// the game from the Boot scene to the title, unless the version gate stops it.
class AppRoot : public Component, public Singleton<AppRoot> {
public:
    // None before the Boot scene has woken a root.
    static AppRoot* I() { return Find(); }

    // Whether a root that starts in the Boot scene runs the boot routine; in any other scene none does.
    bool autoLoadLobbyFromBoot = true;

private:
    void Awake() override;
    void Start() override;

    Routine BootFlowCo();
    static bool PassesVersionGate();
    Routine LoadRemoteConfigurationCo();
    Routine LeaveBootCo();

    SceneRouter* sceneRouter = nullptr;
    ContentBootstrap* contentBootstrap = nullptr;
};

} // namespace tessivar
