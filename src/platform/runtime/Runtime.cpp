/*
 * Owns the order in which a runtime's parts are stepped and torn down, and tracks which runtime is
 * current on each thread. `RunUntil` repeats `StepVirtual`, which waits for other threads' work
 * and then calls `Step` for one frame. `Step` and the destructor enter a `Scope`, so code they
 * call can reach the runtime through `Current`.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cassert>
#include <random>
#include <vector>

#include "platform/runtime/Tweener.h"

namespace tessivar {
namespace {

// A stack, though runtimes may leave it in any order; `innermost` mirrors its top for quick reading.
thread_local std::vector<Runtime*> enteredRuntimes;
constinit thread_local Runtime* innermost = nullptr;

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

} // namespace

Runtime::Scope::Scope(Runtime& runtime) : entered(&runtime) {
    enteredRuntimes.push_back(innermost = entered);
}

Runtime::Scope::~Scope() {
    auto& stack = enteredRuntimes;
    // Removes the latest entry for this runtime, since it may be entered more than once: leaving A
    // in [A, B, A] gives [A, B]. A scope must end on the thread it began on, as the stack is per
    // thread.
    stack.erase(std::find(stack.rbegin(), stack.rend(), entered).base() - 1);
    innermost = stack.empty() ? nullptr : stack.back();
}

Runtime::Runtime(const RuntimeOptions& options)
    : random(options.seed ? *options.seed : FreshSeed()), assets(options.assetRoot),
      preferences(options.dataDir.empty() ? "" : options.dataDir + "/preferences.json"),
      tweener(std::make_unique<Tweener>(clock)) {
    application.OnPause.Subscribe(root, [this] { preferences.Save(); });
}

Runtime::~Runtime() {
    const Scope scope(*this);
    scenes.Active().Clear();
    scenes.Persistent().Clear();
    root.Release();
    tweener->Clear();
    services.Clear();
    dispatcher.Close();
    // Saved last, so settings changed during the teardown are written too.
    preferences.Save();
}

Runtime& Runtime::Current() {
    assert(innermost);
    return *innermost;
}

Runtime* Runtime::CurrentOrNull() {
    return innermost;
}

void Runtime::Step(double realSeconds) {
    const Scope scope(*this);
    const auto inBothScenes = [this](void (Scene::*phase)()) {
        (scenes.Persistent().*phase)();
        (scenes.Active().*phase)();
    };
    // The clock moves first, so everything in the frame sees the new time. Tweens advance and due
    // routines resume between `Update` and `LateUpdate`.
    clock.Advance(realSeconds);
    scenes.RunPendingLoad();
    dispatcher.RunPosted();
    OnFrameStart();
    inBothScenes(&Scene::Update);
    tweener->Advance();
    if (tweener->Moving()) clock.NoteActivity();
    scheduler.ResumeDue();
    inBothScenes(&Scene::LateUpdate);
    OnFrameEnd();
    inBothScenes(&Scene::Sweep);
}

void Runtime::StepVirtual(double realSeconds) {
    // Once a wait has timed out, later steps only poll without waiting, so stuck work costs the
    // long wait once and not at every step.
    if (!workOverdue && !dispatcher.WaitForWork(longestWorkWait)) {
        workOverdue = true;
        Log::Warning("Other threads' work has held the virtual clock for {0} ms; it moves on without them",
                     longestWorkWait.count());
    } else if (workOverdue && dispatcher.WaitForWork({})) {
        workOverdue = false;
        Log::Info("The overdue work has ended; the virtual clock waits for other threads again");
    }
    Step(realSeconds);
}

void Runtime::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Runtime::RunUntil(const std::function<bool()>& condition, double limit) {
    const Scope scope(*this);
    // Summed steps can fall just short of the limit: ten of 0.1 add up to slightly less than 1,
    // and without the tolerance an eleventh would run.
    const double end = clock.Now(TimeBase::Real) + limit - Clock::Tolerance;
    while (!condition()) {
        if (clock.Now(TimeBase::Real) >= end) return false;
        StepVirtual();
    }
    return true;
}

} // namespace tessivar
