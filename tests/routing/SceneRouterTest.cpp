/*
 * Checks how scene changes and the fade to black work together, by moving time on with the pilot
 * and comparing the scenes loaded so far. A change asked of the router first darkens the screen,
 * then loads the scene, then clears the screen again.
 */
#include <gtest/gtest.h>

#include "platform/runtime/SceneManager.h"
#include "routing/SceneRouter.h"
#include "routing/SceneTransitionManager.h"
#include "support/ui/TestScreen.h"

namespace tessivar {
namespace {

// The router and the fade over scenes that hold nothing, starting in the title.
struct Routing : testing::Test, TestScreen {
    Routing() {
        for (const char* scene : {"Title", "Lobby", "Shop"})
            runtime.scenes.Register(scene, [](Scene&) {});
        router = &runtime.scenes.Persistent().Add<SceneRouter>();
        host.AddPersistent("Routing", "FadeOverlay");
        // Loaded before the subscription, so the opening scene is not in `loads` and each test
        // starts from an empty string.
        Load("Title");
        runtime.scenes.OnSceneLoaded.Subscribe(owner,
                                               [this](const std::string& scene) { loads += scene + " "; });
    }

    SceneTransitionManager& Fade() const { return SceneTransitionManager::Instance(); }
    float Black() const { return static_cast<float>(pilot.Expect("fade").opacity()); }

    SceneRouter* router = nullptr;
    std::string loads;
    Owner owner;
};

TEST_F(Routing, AChangeFadesToBlackLoadsBehindItAndFadesBack) {
    router->LoadLobby();
    // At 0.2 seconds the screen is still darkening and at 0.4 the scene has loaded, so black is
    // reached between the two.
    pilot.Wait(0.2);
    EXPECT_EQ(loads, "");
    EXPECT_TRUE(Fade().IsFading());
    pilot.Wait(0.2);
    EXPECT_EQ(loads, "Lobby ");
    pilot.Wait(0.5);
    EXPECT_FALSE(Fade().IsBlack() || Fade().IsFading());
    EXPECT_EQ(pilot.Find("fade"), nullptr);
}

TEST_F(Routing, TheActiveSceneIsNeverLoadedAgain) {
    router->LoadTitle();
    pilot.Wait(1);
    EXPECT_EQ(loads, "");
    EXPECT_FALSE(Fade().IsFading());
}

TEST_F(Routing, BehindBlackTheSceneLoadsAtOnce) {
    Fade().SetBlackImmediate();
    router->LoadLobby();
    // A single step is enough, as there is no fade to wait for.
    pilot.Step();
    EXPECT_EQ(loads, "Lobby ");
}

// The later fade goes on from where the earlier one was, whose scene then never loads.
TEST_F(Routing, ALaterChangeCutsOffTheFadeOfAnEarlierOne) {
    router->LoadLobby();
    pilot.Wait(0.15);
    const float halfway = Black();
    router->LoadSceneByName("Shop");
    pilot.Step();
    // Darker than before means the fade did not start over from clear; below 1 means it did not
    // jump to black.
    EXPECT_GT(Black(), halfway);
    EXPECT_LT(Black(), 1);
    pilot.Wait(1);
    EXPECT_EQ(loads, "Shop ");
}

TEST_F(Routing, ABlankNameIsRefused) {
    router->LoadSceneByName(" ");
    pilot.Wait(1);
    EXPECT_EQ(loads, "");
    EXPECT_EQ(runtime.errors.size(), 1u);
}

} // namespace
} // namespace tessivar
