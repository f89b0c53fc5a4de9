#include <thread>

#include <gtest/gtest.h>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

struct Actor : Owner {
    Routine Mark(std::string text, double seconds) {
        trace += "(" + text;
        co_await Seconds(seconds);
        trace += text + ")";
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Routine Catch() {
        try {
            co_await Fail();
        } catch (const std::runtime_error& error) {
            trace += error.what();
        }
    }
    Routine Call(std::function<void()> action) {
        co_await NextFrame();
        action();
    }
    Routine CallThenMark(std::function<void()> action) {
        co_await Call(action);
        trace += "went on";
    }
    Task<int> Twice(Task<int> source) {
        const int value = co_await source;
        co_return 2 * value;
    }
    Task<> Record(Task<int> source) {
        try {
            trace += std::to_string(co_await source);
        } catch (const TaskCancelled&) {
            trace += "cancelled";
        }
    }
    Task<int> Sum(Task<int> a, Task<int> b) {
        co_await WhenAll(a, b);
        co_return a.Result() + b.Result();
    }

    std::string trace;
};

struct Routines : testing::Test {
    TestRuntime runtime;
    Actor actor;
};

TEST_F(Routines, RunToTheFirstWaitAtOnceAndFollowTheirClock) {
    runtime.clock.timeScale = 0.5;
    const auto handle = actor.StartRoutine(actor.Mark("a", 1));
    actor.StartRoutine(actor.Mark("b", 0));
    EXPECT_EQ(actor.trace, "(a(bb)");
    runtime.RunFor(2 - Runtime::FrameSeconds);
    EXPECT_TRUE(handle.IsRunning());
    runtime.Step();
    EXPECT_EQ(actor.trace, "(a(bb)a)");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ExceptionsReachTheParentOrElseTheLog) {
    actor.StartRoutine(actor.Catch());
    runtime.Step();
    EXPECT_EQ(actor.trace, "broken");
    EXPECT_TRUE(runtime.errors.empty());
    actor.StartRoutine(actor.Fail());
    runtime.Step();
    EXPECT_TRUE(runtime.Logged("broken"));
}

TEST_F(Routines, StopFromInsideByHandleOrWithTheirOwner) {
    RoutineHandle handle;
    handle = actor.StartRoutine(actor.CallThenMark([&] { handle.Stop(); }));
    auto owner = std::make_unique<Owner>();
    owner->StartRoutine(actor.CallThenMark([&] { owner.reset(); }));
    runtime.RunFor(1);
    EXPECT_EQ(actor.trace, "");
}

TEST_F(Routines, ManyNestedStepsWithoutAWaitKeepTheStackFlat) {
    const auto loop = [](Actor& self) -> Routine {
        for (int i = 0; i < 200'000; ++i)
            co_await self.Mark("", 0);
    };
    EXPECT_FALSE(actor.StartRoutine(loop(actor)).IsRunning());
}

TEST_F(Routines, ATaskGoesOnWhenItsWaiterIsDestroyed) {
    const TaskSource<int> source;
    const auto work = actor.Twice(source.GetTask());
    std::make_unique<Actor>()->Record(work);
    actor.Record(work);
    source.SetResult(21);
    EXPECT_EQ(actor.trace, "42");
}

TEST_F(Routines, WaitersLearnOfACancelledOrphanedOrAbandonedTask) {
    const TaskSource<int> source;
    const auto cancelled = actor.Twice(source.GetTask());
    actor.Record(cancelled);
    cancelled.Cancel();
    actor.Record(std::make_unique<Actor>()->Twice(source.GetTask()));
    actor.Record(TaskSource<int>().GetTask());
    source.SetResult(1);
    runtime.Step();
    EXPECT_EQ(actor.trace, "cancelledcancelledcancelled");
    EXPECT_TRUE(runtime.errors.empty());
}

TEST_F(Routines, WhenAllWaitsForEveryTaskEvenAfterAFailure) {
    EXPECT_EQ(actor.Sum(CompletedTask<int>(1), CompletedTask<int>(2)).Result(), 3);
    const TaskSource<int> failing, slow;
    const auto sum = actor.Sum(failing.GetTask(), slow.GetTask());
    failing.SetException(std::make_exception_ptr(std::range_error("lost")));
    EXPECT_FALSE(sum.IsCompleted());
    slow.SetResult(1);
    EXPECT_THROW(sum.Result(), std::range_error);
}

TEST_F(Routines, TheVirtualClockWaitsForOtherThreads) {
    std::thread::id ranOn;
    const std::jthread worker(
        [&, dispatcher = runtime.dispatcher, work = runtime.dispatcher.BeginWork()]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            dispatcher.Post([&] { ranOn = std::this_thread::get_id(); });
            work.reset();
        });
    runtime.StepVirtual();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Work that never ends holds the clock only once, for the limit, and the frames after it do not wait.
TEST_F(Routines, TheVirtualClockWaitsForOtherThreadsOnlySoLong) {
    using namespace std::chrono;
    runtime.longestWorkWait = 50ms;
    auto work = runtime.dispatcher.BeginWork();
    const auto started = steady_clock::now();
    runtime.StepVirtual();
    EXPECT_GE(steady_clock::now() - started, 50ms);
    EXPECT_EQ(runtime.warnings.size(), 1u);

    const auto next = steady_clock::now();
    for (int frame = 0; frame < 10; ++frame)
        runtime.StepVirtual();
    EXPECT_LT(steady_clock::now() - next, 50ms) << "an overdue wait is not repeated every frame";

    work.reset();
    runtime.StepVirtual();
    work = runtime.dispatcher.BeginWork();
    std::jthread worker([&] {
        std::this_thread::sleep_for(20ms);
        work.reset();
    });
    runtime.StepVirtual();
    EXPECT_EQ(work, nullptr) << "once it has ended, the clock waits again";
}

TEST(Events, SurviveWhatTheirHandlersDo) {
    Owner lasting;
    auto leaving = std::make_unique<Owner>();
    auto event = std::make_unique<Event<int>>();
    std::string trace;
    event->Subscribe(lasting, [&](int depth) {
        trace += "a" + std::to_string(depth);
        if (depth > 0) return;
        leaving.reset();
        event->Subscribe(lasting, [&] { trace += "n"; });
        (*event)(1);
        event.reset();
    });
    event->Subscribe(*leaving, [&] { trace += "gone"; });
    event->Subscribe(lasting, [&] { trace += "cancelled"; }).Cancel();
    event->Subscribe(lasting, [&](int depth) { trace += "b" + std::to_string(depth); });
    (*event)(0);
    EXPECT_EQ(trace, "a0a1b1nb0");
}

} // namespace
} // namespace tessivar
