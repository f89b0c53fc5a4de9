#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtime/Singleton.h"

namespace tessivar {

// Hands actions to the main thread, where the dispatcher object runs them in order at its next update. Make
// it on the main thread; it and its copies may then be used from any thread.
class MainThreadDispatcher {
    struct Queue {
        std::mutex lock;
        std::deque<std::function<void()>> actions;
    };

public:
    // The dispatcher object, one in each runtime's persistent scene. Each update runs the queue until it is
    // empty, so an action queued while it drains runs in that same update.
    class DispatcherBehaviour : public Component, public Singleton<DispatcherBehaviour> {
    public:
        DispatcherBehaviour() : queue(std::make_shared<Queue>()) {}

    private:
        friend class MainThreadDispatcher;

        void Awake() override { ClaimInstance(this); }
        void Update() override;

        std::shared_ptr<Queue> queue;
    };

    // Makes the dispatcher object, unless there is one.
    static void Initialize();

    MainThreadDispatcher();

    // An empty action is queued and skipped when its turn comes.
    void Enqueue(std::function<void()> action) const;

private:
    std::shared_ptr<Queue> queue;
};

} // namespace tessivar
