#include "platform/runtime/Tween.h"

#include <gtest/gtest.h>

#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

struct Tweens : testing::Test {
    Tween Linear(float& value, float to, float seconds) {
        return Tween(Field(owner, value), to, seconds).SetEase(Ease::Linear);
    }
    std::function<void()> Note(const char* text) {
        return [this, text] { trace += text; };
    }

    TestRuntime runtime;
    Owner owner;
    float x = 0, y = 0;
    std::string trace;
};

TEST_F(Tweens, EveryEaseIsContinuousFromZeroToOne) {
    for (const auto ease : EnumValues<Ease>())
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << EnumName(ease) << i;
}

TEST_F(Tweens, ASequencePlaysItsPartsInOrderEvenInOneLongFrame) {
    Sequence(owner)
        .Append(Linear(x, 10, 1))
        .Join(Linear(y, 4, 2))
        .AppendCallback(Note("c"))
        .Append(Linear(x, 0, 1))
        .InsertCallback(0.25f, Note("i"))
        .OnComplete(owner, Note("!"));
    runtime.Step(0.5);
    EXPECT_EQ((Vec2{x, y}), (Vec2{5, 1}));
    runtime.Step(2);
    EXPECT_EQ((Vec2{x, y}), (Vec2{5, 4}));
    runtime.Step(9);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(trace, "ic!");
}

TEST_F(Tweens, KillingNeitherCompletesNorCallsBackButAnEmptySequenceCompletes) {
    const auto tween = Linear(x, 10, 1).OnComplete(owner, Note("killed"));
    Sequence cut(owner);
    cut.AppendCallback([&] { cut.Kill(); }).AppendCallback(Note("after")).OnComplete(owner, Note("cut"));
    Sequence(owner).OnComplete(owner, Note("empty"));
    runtime.Step(0.5);
    tween.Kill();
    runtime.Step(1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(trace, "empty");
}

TEST_F(Tweens, TheNewerOfTwoOnOnePropertyWinsForGood) {
    Linear(x, 100, 10).OnComplete(owner, Note("old"));
    runtime.Step(1);
    Linear(x, -1, 1);
    runtime.RunFor(10);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(trace, "old");
}

TEST_F(Tweens, LoopOnRealTimeAndEndWithTheirTarget) {
    runtime.clock.timeScale = 0;
    const auto pulse = Linear(x, 4, 1).SetLoops(Tween::Forever, LoopType::Yoyo).Unscaled();
    Sequence(owner)
        .Append(Linear(y, 2, 0.5f))
        .Append(Linear(y, 8, 0.5f))
        .SetLoops(4, LoopType::Yoyo)
        .Unscaled();
    runtime.Step(3.75);
    EXPECT_EQ((Vec2{x, y}), (Vec2{1, 1}));
    owner.Release();
    runtime.Step(0.5);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(Tweens, PunchAndShakeReturnToTheStartAndCanBeAwaited) {
    x = y = 1;
    const auto play = [](Tweens& self) -> Routine {
        Tween::Shake(Field(self.owner, self.y), 3.f, 0.5f);
        co_await Tween::Punch(Field(self.owner, self.x), 0.5f, 1.f, 2);
        self.trace += "done";
    };
    owner.StartRoutine(play(*this));
    runtime.Step(0.25);
    EXPECT_NEAR(x, 1.5f, 0.01f);
    EXPECT_NE(y, 1);
    runtime.Step(0.75);
    EXPECT_EQ((Vec2{x, y}), (Vec2{1, 1}));
    EXPECT_EQ(trace, "done");
}

// Ambient time keeps pace with real time, slows evenly to a stop once nothing has happened for a while, and
// goes on from where it stood at full pace as soon as something does.
TEST_F(Tweens, AmbientTimeSlowsToRestAndGoesOnFromThere) {
    auto& clock = runtime.clock;
    const auto runFor = [&](double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame)
            runtime.Step(1.0 / 60);
    };
    runFor(Clock::RestAfterSeconds);
    EXPECT_NEAR(clock.Now(TimeBase::Ambient), Clock::RestAfterSeconds, 1e-9);
    double pace = 1;
    for (int frame = 0; frame < RoundToInt(Clock::SettleSeconds * 60); ++frame) {
        runtime.Step(1.0 / 60);
        const double now = clock.Delta(TimeBase::Ambient) * 60;
        ASSERT_LE(now, pace) << frame;
        ASSERT_GT(now, pace - 0.02) << frame;
        pace = now;
    }
    EXPECT_TRUE(clock.AtRest());
    const double rested = clock.Now(TimeBase::Ambient);
    EXPECT_NEAR(rested, Clock::RestAfterSeconds + Clock::SettleSeconds / 2, 0.02);
    runFor(5);
    EXPECT_EQ(clock.Now(TimeBase::Ambient), rested);

    clock.NoteActivity();
    runtime.Step(1.0 / 60);
    EXPECT_NEAR(clock.Now(TimeBase::Ambient), rested + 1.0 / 60, 1e-9);
}

// A tween on its way keeps ambient time going; ambient motion itself, an endless tween on ambient time, does
// not, and stands still once it rests.
TEST_F(Tweens, OnlyATweenOtherThanAmbientMotionKeepsAmbientTimeGoing) {
    Tween(Field(owner, x), 1, 1).SetLoops(Tween::Forever, LoopType::Yoyo).Ambient();
    const auto moving = Linear(y, 1, Clock::RestAfterSeconds + 5);
    for (int frame = 0; frame < RoundToInt((Clock::RestAfterSeconds + 6) * 60); ++frame)
        runtime.Step(1.0 / 60);
    EXPECT_FALSE(runtime.clock.AtRest());
    EXPECT_FALSE(moving.IsActive());
    for (int frame = 0; frame < RoundToInt((Clock::RestAfterSeconds + Clock::SettleSeconds) * 60); ++frame)
        runtime.Step(1.0 / 60);
    EXPECT_TRUE(runtime.clock.AtRest());
    const float rested = x;
    runtime.Step(1);
    EXPECT_EQ(x, rested);
}

} // namespace
} // namespace tessivar
