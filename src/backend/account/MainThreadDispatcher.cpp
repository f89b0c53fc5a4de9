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
    if (!action) return;
    const std::scoped_lock locked(queue->lock);
    queue->actions.push_back(std::move(action));
}

void MainThreadDispatcher::DispatcherBehaviour::Update() {
    std::deque<std::function<void()>> due;
    {
        const std::scoped_lock locked(queue->lock);
        due.swap(queue->actions);
    }
    for (auto& action : due)
        action();
}

} // namespace tessivar
