#include "backend/account/MainThreadDispatcher.h"

#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

namespace tessivar {

void MainThreadDispatcher::Initialize() {
    if (!DispatcherBehaviour::Find()) SceneManager::Current().Persistent().Add<DispatcherBehaviour>();
}

MainThreadDispatcher::MainThreadDispatcher() {
    Initialize();
    queue = DispatcherBehaviour::Instance().queue;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) const {
    const std::scoped_lock locked(queue->lock);
    queue->actions.push_back(std::move(action));
}

// The lock is let go while an action runs, so that the action may queue another, which runs in this same
// drain, after the ones already waiting.
void MainThreadDispatcher::DispatcherBehaviour::Update() {
    for (;;) {
        std::function<void()> action;
        {
            const std::scoped_lock locked(queue->lock);
            if (queue->actions.empty()) return;
            action = std::move(queue->actions.front());
            queue->actions.pop_front();
        }
        if (action) action();
    }
}

} // namespace tessivar
