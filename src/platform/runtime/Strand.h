#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace tessivar {

// One started routine or task together with the routines nested in it. Internal to the runtime.
class Strand : public std::enable_shared_from_this<Strand> {
public:
    enum class Kind { Routine, Task };

    Strand(Kind kind, std::coroutine_handle<> root) : kind(kind), root(root), innermost(root) {}

    // Runs until the next real wait or the end. Does nothing once the strand is over.
    void Resume();
    // Destroys the frames, at once or, when called from inside, at the next suspension.
    void Stop();
    // Called while suspending: go on with `next` without waiting. A loop in `Resume` does so, which
    // keeps the stack flat and lets a stop take effect between any two steps.
    void ContinueWith(std::coroutine_handle<> next) {
        innermost = next;
        goOn = true;
    }
    bool IsOver() const { return stopped; }

    const Kind kind;

private:
    void DestroyFrames();

    std::coroutine_handle<> root;
    std::coroutine_handle<> innermost;
    bool running = false;
    bool goOn = false;
    bool stopped = false;
};

// What the promises of routines and tasks share, and all that an awaitable needs of them.
struct StrandPromise {
    Strand* strand = nullptr;
};

// Base of everything that a routine or a task can await. `Derived::Park(Strand&)` arranges for the
// strand's resumption and answers true, or answers false when there is nothing to wait for.
template <class Derived>
struct Awaitable {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Strand& strand = *waiting.promise().strand;
        if (!strand.IsOver() && !static_cast<Derived*>(this)->Park(strand)) strand.ContinueWith(waiting);
    }
    void await_resume() const noexcept {}
};

// Writes an exception that nobody caught to the log.
void LogUnhandled(const std::exception_ptr& failure);

} // namespace tessivar
