#pragma once

#include "platform/runtime/Dispatcher.h"

namespace tessivar {

// Hands actions to the main thread. Make it there; it and its copies may then be used from any thread.
class MainThreadDispatcher {
public:
    // Actions run in order at the start of the next frame. An empty one is dropped.
    void Enqueue(std::function<void()> action) const {
        if (action) dispatcher.Post(std::move(action));
    }

private:
    Dispatcher dispatcher = Dispatcher::Current();
};

} // namespace tessivar
