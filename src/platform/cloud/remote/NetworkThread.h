#pragma once

#include "platform/cloud/socket/EventLoop.h"

#include <thread>

namespace tessivar {

// An event loop on a thread of its own, so that a long frame does not make the game look silent to a server.
class NetworkThread {
public:
    NetworkThread() = default;

    // Gives what was sent a few seconds to go out.
    ~NetworkThread() {
        loop.Post([this] { loop.Shutdown(); });
    }

    EventLoop loop;

private:
    std::jthread thread{[this] { loop.Run(); }};
};

} // namespace tessivar
