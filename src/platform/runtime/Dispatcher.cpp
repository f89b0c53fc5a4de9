/*
 * Queues calls under a lock and runs them on the thread that calls `RunPosted`. Beside the queue
 * it counts the work in progress, for which `WaitForWork` blocks.
 */
#include "platform/runtime/Dispatcher.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strand.h"

namespace tessivar {

struct Dispatcher::Queue {
    std::vector<std::function<void()>> Take() {
        const std::lock_guard lock(mutex);
        hasCalls = false;
        // The list is moved out under the lock and run after it is released, so a call may post
        // again without a deadlock; the new call waits for the next round.
        return std::exchange(calls, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> calls;
    std::atomic<bool> hasCalls = false;
    std::atomic<bool> closed = false;
    std::atomic<int> working = 0;
    std::mutex workMutex;
    std::condition_variable workEnded;
};

Dispatcher::Dispatcher() : queue(std::make_shared<Queue>()) {}

Dispatcher Dispatcher::Current() {
    return Runtime::Current().dispatcher;
}

void Dispatcher::Post(std::function<void()> call) const {
    const std::lock_guard lock(queue->mutex);
    if (queue->closed) return;
    queue->calls.push_back(std::move(call));
    queue->hasCalls = true;
}

Dispatcher::Work Dispatcher::BeginWork() const {
    ++queue->working;
    // The pointer serves only for its deleter, which runs when the last copy is dropped and keeps
    // the queue alive until then.
    return Work(queue.get(), [held = queue](const void*) {
        {
            // Without this lock the count could fall between a waiter's check and its sleep, and
            // the wake-up would be missed.
            const std::lock_guard lock(held->workMutex);
            --held->working;
        }
        held->workEnded.notify_all();
    });
}

void Dispatcher::RunPosted() const {
    if (!queue->hasCalls) return;
    for (const auto& call : queue->Take()) {
        try {
            call();
        } catch (...) {
            LogUnhandled(std::current_exception());
        }
    }
}

bool Dispatcher::WaitForWork(std::chrono::milliseconds limit) const {
    if (queue->working == 0) return true;
    std::unique_lock lock(queue->workMutex);
    return queue->workEnded.wait_for(lock, limit, [&] { return queue->working == 0; });
}

void Dispatcher::Close() const {
    // Closed before emptying: a post that still found the queue open has added its call before
    // `Take` gets the lock, and later ones are refused.
    queue->closed = true;
    queue->Take();
}

} // namespace tessivar
