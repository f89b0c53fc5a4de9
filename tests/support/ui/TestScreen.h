#pragma once

#include <string_view>

#include "support/runtime/TestRuntime.h"
#include "support/ui/Pilot.h"
#include "ui/scene/SceneHost.h"

namespace tessivar {

// A runtime with a virtual screen and English texts, for tests of scenes apart from the whole game.
struct TestScreen {
    explicit TestScreen(std::uint64_t seed = 1, QSize size = {1280, 720});

    void Load(std::string_view scene);
    // Loads a scene written in place; QtQuick and Tessivar.Ui are imported.
    void LoadQml(std::string_view qml);

    VirtualScreen screen;
    TestRuntime runtime;
    SceneHost host{runtime, screen.Window()};
    Pilot pilot{screen, runtime};
};

} // namespace tessivar
