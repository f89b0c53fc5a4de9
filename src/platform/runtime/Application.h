#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Event.h"

namespace tessivar {

// What the game asks of the device it runs on, and hears from it. The window layer answers the requests;
// without one they go nowhere.
class Application {
public:
    static Application& Current();
    static std::string_view Version();

    // Hands an address to the system's browser or store.
    static void OpenUrl(const std::string& url) { Current().OnOpenUrl(url); }
    static void Vibrate() { Current().OnVibrate(); }
    static void Quit() { Current().OnQuit(); }

    // True when the game goes to the background, false when it returns.
    Event<bool> OnPause;
    Event<const std::string&> OnOpenUrl;
    Event<> OnVibrate;
    Event<> OnQuit;
};

} // namespace tessivar
