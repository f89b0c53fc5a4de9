/*
 * Runs a chain of nested coroutines from one loop and decides when its frames may be destroyed.
 */
#include "platform/runtime/Strand.h"

#include <utility>

#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace tessivar {

void Strand::Resume() {
    if (stopped) return;
    // The resumed code may drop the last other reference to this strand.
    const auto keepAlive = shared_from_this();
    running = true;
    do {
        goOn = false;
        innermost.resume();
    } while (goOn && !stopped);
    running = false;
    if (stopped || root.done()) DestroyFrames();
}

void Strand::Stop() {
    stopped = true;
    // A running frame must not be destroyed, so `Resume` does it after the next suspension.
    if (!running) DestroyFrames();
}

void Strand::DestroyFrames() {
    stopped = true;
    // The handle is cleared first, so a `Stop` from a destructor inside the frame finds nothing
    // left to destroy.
    if (root) std::exchange(root, nullptr).destroy();
}

void LogUnhandled(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TaskCancelled&) {
        // Whoever cancelled the task meant its waiters to end.
    } catch (const std::exception& error) {
        Log::Error("[Runtime] Unhandled exception: {0}", error.what());
    } catch (...) {
        Log::Error("[Runtime] Unhandled exception");
    }
}

} // namespace tessivar
