/*
 * Starts a runtime for one device against a TestCloud and brings its player to a known state. The
 * runtime's seed comes from the device name, and the cloud client is installed before the backend
 * services are added.
 */
#include "support/backend/TestPlayer.h"

#include "backend/BackendServices.h"

namespace tessivar {

TestPlayer::TestPlayer(TestCloud& cloud, const std::string& device, Begin begin)
    : TestRuntime(std::hash<std::string>()(device)), calls(cloud.Install(device)) {
    AddBackendServices(scenes.Persistent());
    // With BeforeFirstFrame the constructor steps no frames, so a test can plan failures through
    // `calls` first.
    if (begin == Begin::SignedIn) WaitForData();
}

void TestPlayer::WaitForData() {
    if (!RunUntil([this] { return Data().IsLoaded(); }))
        throw std::runtime_error("The player's data never loaded.");
}

void TestPlayer::FinishOnboarding(const std::string& nickname) {
    const auto scope = Enter();
    auto& profile = Profile();
    profile.displayName = nickname;
    profile.tosAccepted = profile.tutorialCompleted = profile.lobbyTutorialDone = true;
    if (!Await(Data().GrantStarterContentAsync())) throw std::runtime_error("The starter grant failed.");
}

} // namespace tessivar
