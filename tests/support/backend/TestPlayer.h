#pragma once

#include "backend/player/UserDataManager.h"
#include "support/cloud/TestCloud.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {

// One run of the game on one device, with this layer's services on the real embedded backend. The same
// device name again is a restart; another name is another player.
class TestPlayer : public TestRuntime {
public:
    enum class Begin { SignedIn, BeforeFirstFrame };

    // By default the player is signed in and their data loaded on return.
    explicit TestPlayer(TestCloud& cloud, const std::string& device = "phone", Begin begin = Begin::SignedIn);

    // Steps until the data is loaded; throws if it never is.
    void WaitForData();
    // Takes the player through the tutorials, the nickname and the starter grant, and saves that.
    void FinishOnboarding(const std::string& nickname = "Tester");

    UserDataManager& Data() { return *services.Find<UserDataManager>(); }
    UserProfileData& Profile() { return *Data().Profile(); }
    // "users/<id>" followed by `suffix`.
    std::string Path(const std::string& suffix = {}) { return "users/" + Data().UserId() + suffix; }

    // Puts a service made from these arguments in the place of the one that is running.
    template <class Service, class... Args>
    Service& Replace(Args&&... args) {
        const auto scope = Enter();
        if (auto* running = services.Find<Service>()) running->Destroy();
        return scenes.Persistent().Add<Service>(std::forward<Args>(args)...);
    }

    // For making this device's backend calls fail.
    CloudCalls& calls;
};

} // namespace tessivar
