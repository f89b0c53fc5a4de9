#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/runtime/Routine.h"
#include "platform/runtime/TaskFwd.h"

namespace tessivar {

// Thrown into whoever awaits a task that was cancelled, or whose owner went away.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("A task was canceled.") {}
};

// How a task ended and who waits for it. Internal to the runtime.
class TaskOutcome {
public:
    TaskOutcome() = default;
    TaskOutcome(const TaskOutcome&) = delete;
    ~TaskOutcome();

    // Resumes the waiters at once. Only the first outcome counts.
    void Finish(std::exception_ptr error = nullptr);
    // Stops the work. The waiters resume on the next frame, since this also runs from destructors.
    void Cancel();
    bool Park(Strand& waiter);
    void RethrowFailure();

    bool IsDone() const { return done; }

    std::weak_ptr<Strand> work;

private:
    std::vector<std::shared_ptr<Strand>> waiters;
    std::exception_ptr failure;
    bool done = false;
    bool failureSeen = false;
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
class TaskPromise;

// An operation that ends later with a value or an exception. It starts when it is called, runs on the
// main thread, and goes on whether or not anyone keeps or awaits it.
//
// A coroutine that returns a task belongs to the first `Owner` among its object and its parameters, and
// ends with it. Take the other parameters by value.
template <class T>
class Task : public Awaitable<Task<T>> {
public:
    using promise_type = TaskPromise<T>;

    explicit Task(std::shared_ptr<TaskState<T>> state) : state(std::move(state)) {}

    bool IsCompleted() const { return state->IsDone(); }
    void Cancel() const { state->Cancel(); }

    // The value of a completed task; rethrows its exception.
    T Result() const {
        if (!IsCompleted()) throw std::logic_error("The task has not completed.");
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return *state->value;
    }

    bool Park(Strand& waiter) const { return state->Park(waiter); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskState<T>> state;
};

// Completes a task by hand, on the main thread. Copies share the task; when the last one goes without
// an outcome, the task is cancelled.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(shared->state); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        const auto state = shared->state;
        if (state->IsDone()) return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }
    void SetException(std::exception_ptr error) const {
        std::shared_ptr(shared->state)->Finish(std::move(error));
    }

private:
    struct Shared {
        ~Shared() { state->Cancel(); }
        std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

// A task that has already ended: `return CompletedTask<bool>(false);`.
template <class T = void, class... Value>
Task<T> CompletedTask(Value&&... value) {
    TaskSource<T> source;
    source.SetResult(std::forward<Value>(value)...);
    return source.GetTask();
}

// Waits until every task has ended, then rethrows the first failure. Read the values with `Result`.
template <class... T>
Routine WhenAll(Task<T>... tasks) {
    std::exception_ptr first;
    const auto settle = [](auto task, std::exception_ptr& failure) -> Routine {
        try {
            co_await task;
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    Routine waits[] = {settle(tasks, first)...};
    for (auto& wait : waits)
        co_await wait;
    if (first) std::rethrow_exception(first);
}

class TaskPromiseBase : public StrandPromise {
public:
    struct Start : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const { strand->Resume(); }
        Strand* strand;
    };

    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { outcome->Cancel(); }

    Start initial_suspend() const noexcept { return {{}, strand}; }
    std::suspend_always final_suspend() noexcept {
        outcome->Finish(failure);
        return {};
    }
    void unhandled_exception() { failure = std::current_exception(); }

protected:
    TaskPromiseBase(const Owner& owner, std::shared_ptr<TaskOutcome> outcome)
        : outcome(std::move(outcome)), owner(owner) {}
    void Bind(std::coroutine_handle<> frame);

    template <class First, class... Rest>
    static const Owner& OwnerAmong(const First& first, const Rest&... rest) {
        if constexpr (std::derived_from<First, Owner>) {
            return first;
        } else {
            static_assert(sizeof...(Rest) > 0, "A task is a member function of an Owner, or takes one.");
            return OwnerAmong(rest...);
        }
    }

    std::shared_ptr<TaskOutcome> outcome;

private:
    const Owner& owner;
    std::exception_ptr failure;
};

template <class T>
struct TaskReturn : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_value(T value) { static_cast<TaskState<T>&>(*outcome).value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() {}
};

template <class T>
class TaskPromise : public TaskReturn<T> {
public:
    template <class... Args>
    explicit TaskPromise(const Args&... args)
        : TaskReturn<T>(this->OwnerAmong(args...), std::make_shared<TaskState<T>>()) {}

    Task<T> get_return_object() {
        this->Bind(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<T>(std::static_pointer_cast<TaskState<T>>(this->outcome));
    }
};

} // namespace tessivar
