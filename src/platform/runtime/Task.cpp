/*
 * Records how a task ended, passes that on to its waiters and ties the task's coroutine to a
 * strand.
 */
#include "platform/runtime/Task.h"

#include "platform/runtime/Runtime.h"

namespace tessivar {

TaskOutcome::~TaskOutcome() {
    // A failure that no one asked for would otherwise vanish silently.
    if (failure && !failureSeen) LogUnhandled(failure);
}

void TaskOutcome::Finish(std::exception_ptr error) {
    if (std::exchange(done, true)) return;
    failure = std::move(error);
    for (const auto& waiter : std::exchange(waiters, {}))
        waiter->Resume();
}

void TaskOutcome::Cancel() {
    if (std::exchange(done, true)) return;
    failure = std::make_exception_ptr(TaskCancelled());
    // Cancelling is deliberate, so it is not logged as an unseen failure.
    failureSeen = true;
    if (auto* runtime = Runtime::CurrentOrNull())
        for (const auto& waiter : std::exchange(waiters, {}))
            runtime->scheduler.Wake(*waiter, TimeBase::Real, 0);
    // Destroying the frame runs the promise's destructor, which calls `Cancel` again; `done` is
    // already set, so that call returns at once.
    if (const auto strand = work.lock()) strand->Stop();
}

bool TaskOutcome::Park(Strand& waiter) {
    if (!done) waiters.push_back(waiter.shared_from_this());
    // False lets the awaiting strand go on without a wait.
    return !done;
}

void TaskOutcome::RethrowFailure() {
    failureSeen = true;
    if (failure) std::rethrow_exception(failure);
}

void TaskPromiseBase::Bind(std::coroutine_handle<> frame) {
    const auto created = std::make_shared<Strand>(Strand::Kind::Task, frame);
    // Must be set before the initial suspension, which resumes through this pointer.
    strand = created.get();
    outcome->work = created;
    owner.Adopt(created);
}

} // namespace tessivar
