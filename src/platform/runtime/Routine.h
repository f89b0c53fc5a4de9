#pragma once

#include <limits>
#include <utility>

#include "platform/runtime/Owner.h"
#include "platform/runtime/Strand.h"

namespace tessivar {

// A timed sequence. It does nothing until `Owner::StartRoutine` starts it or another routine or a task
// awaits it; awaited, it runs as part of its parent, which receives its exceptions. Take parameters
// by value: a reference may be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type : StrandPromise {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            if (parent) strand->ContinueWith(parent);
            return {};
        }
        void return_void() {}
        void unhandled_exception() {
            failure = std::current_exception();
            if (!parent) LogUnhandled(failure);
        }

        std::coroutine_handle<> parent;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> parent) {
        frame.promise().parent = parent;
        frame.promise().strand = parent.promise().strand;
        frame.promise().strand->ContinueWith(frame);
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Owner;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle frame) : frame(frame) {}
    std::shared_ptr<Strand> IntoStrand() && {
        auto strand = std::make_shared<Strand>(Strand::Kind::Routine, frame);
        std::exchange(frame, nullptr).promise().strand = strand.get();
        return strand;
    }

    Handle frame;
};

// Waits for the next frame.
struct NextFrame : Awaitable<NextFrame> {
    NextFrame() {}
    bool Park(Strand& strand) const;
};

// Waits for scaled time to pass. No time takes no frame.
struct Seconds : Awaitable<Seconds> {
    explicit Seconds(double duration) : duration(duration) {}
    bool Park(Strand& strand) const;
    double duration;
};

// Waits for real time to pass. No time takes no frame.
struct RealSeconds : Awaitable<RealSeconds> {
    explicit RealSeconds(double duration) : duration(duration) {}
    bool Park(Strand& strand) const;
    double duration;
};

inline constexpr double NoTimeLimit = std::numeric_limits<double>::infinity();

// Tests the condition now and once a frame, for at most `limit` scaled seconds.
Routine WaitUntil(std::function<bool()> condition, double limit = NoTimeLimit);

// Calls `action` after `seconds` of scaled time: `StartRoutine(After(0.5, [this] { Hide(); }))`.
Routine After(double seconds, std::function<void()> action);

} // namespace tessivar
