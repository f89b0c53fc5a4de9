#pragma once

#include <QQuickItem>
#include <gtest/gtest.h>

#include "backend/BackendServices.h"
#include "backend/player/UserDataManager.h"
#include "support/cloud/TestCloud.h"
#include "support/ui/TestScreen.h"

namespace tessivar {

// One screen of this layer on its own, for a signed-in player whose backend calls can be made to fail.
struct PlayerScreenTest : testing::Test {
    PlayerScreenTest() {
        AddBackendServices(screen.runtime.scenes.Persistent());
        pilot.WaitUntil([] { return UserDataManager::Instance().IsLoaded(); });
    }

    // The QML may use `rewards`, a reward popup. Answers its first component of type `T`.
    template <class T>
    T& Load(const std::string& qml) {
        screen.LoadQml("import Tessivar.Meta; Item { " + qml + " RewardPopup { id: rewards } }");
        return *FindComponent<T>();
    }

    // Two taps within one frame, before any answer of the backend.
    void DoubleTap(std::string_view name) {
        QQuickItem& button = pilot.Expect(name);
        for (int tap = 0; tap < 2; ++tap)
            QMetaObject::invokeMethod(&button, "clicked");
    }

    static UserProfileData& Profile() { return *UserDataManager::CurrentProfile(); }

    TestCloud cloud;
    TestScreen screen;
    CloudCalls& calls = cloud.Install();
    Pilot& pilot = screen.pilot;
};

} // namespace tessivar
