#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tessivar {

// Carries calls from any thread to a runtime's main thread, where they run at the start of a frame.
// Copies refer to the same queue and may outlive the runtime, whose end drops what is posted.
class Dispatcher {
public:
    // Held while another thread works on something that it will post. The virtual clock stands still
    // meanwhile, so that a run does not depend on how fast the machine is.
    using Work = std::shared_ptr<const void>;

    Dispatcher();

    static Dispatcher Current();

    void Post(std::function<void()> call) const;
    Work BeginWork() const;

    // Runs what was posted before this call.
    void RunPosted() const;
    // Blocks until no `Work` is held, or for at most `limit`. Answers whether none is held.
    bool WaitForWork(std::chrono::milliseconds limit) const;
    void Close() const;

private:
    struct Queue;
    std::shared_ptr<Queue> queue;
};

} // namespace tessivar
