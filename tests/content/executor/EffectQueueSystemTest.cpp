/*
 * Drives EffectQueueSystem step by step on a TableGame and checks which requests run, in which
 * order and with which target. The fixture turns the queue's events into lines of text, so one
 * list shows the whole course of a test. An effect that needs a pick halts the queue until
 * ProvideTarget or CancelTargeting is called; the tests step it with ProcessNext or ProcessAll
 * around that halt.
 */
#include "content/executor/EffectQueueSystem.h"

#include "TableGame.h"
#include "content/cards/CardDef.h"
#include "content/cards/UnitDef.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;

// The queue works on the fixture's game, so game is declared before it. The handlers are added in
// the constructor body, when events already exists.
class EffectQueueSystemTest : public testing::Test {
protected:
    EffectQueueSystemTest() {
        queue.OnTargetRequired.Subscribe(runtime.root, [this](const EffectRequest&, TargetFilter filter) {
            events.push_back("pick " + EnumName(filter));
        });
        // The text of the request contains caster and target, so comparing the lines checks the
        // aim along with the order.
        queue.OnExecutionCompleted.Subscribe(runtime.root,
                                             [this](const EffectRequest& request, const EffectResult&) {
                                                 events.push_back(request.ToString());
                                             });
        queue.OnQueueEmpty.Subscribe(runtime.root, [this] { events.push_back("empty"); });
    }

    const CardEffectEntry bolt{EffectType::Damage, 1, 0, TargetingMode::Select, TargetFilter::EnemyUnit};
    const CardEffectEntry draw{EffectType::Draw, 1};
    TestRuntime runtime;
    TableGame game;
    EffectQueueSystem queue{game};
    std::vector<std::string> events;
};

TEST_F(EffectQueueSystemTest, WaitsForATargetAndThenGoesOn) {
    game.Put(1, 3);
    queue.EnqueueCardEffects({.cardId = 1001, .effects = {bolt, {}, draw}}, 0);
    queue.ProcessAll();
    // Stepping while a pick is pending reports true but neither runs the draw nor asks again, as
    // the single pick line below shows.
    EXPECT_TRUE(queue.ProcessNext());
    EXPECT_EQ(queue.PendingTargetFilter(), TargetFilter::EnemyUnit);

    queue.ProvideTarget(3, 1);
    EXPECT_EQ(game.GetCell(1, 3).hp, 3);
    // Just the draw is left: the empty entry between the two effects takes no place in the queue.
    EXPECT_EQ(queue.Count(), 1);
    queue.ProcessAll();
    EXPECT_TRUE(queue.IsIdle());
    EXPECT_THAT(events, ElementsAre("pick EnemyUnit", "[Card] Damage from 1001, caster=(0,-1), target=(1,3)",
                                    "[Card] Draw from 1001, caster=(0,-1), target=(-1,-1)"));
}

// Before the first step nothing is waiting, so cancelling leaves both requests. Once the bolt
// waits, cancelling removes it and the draw behind it, and a late target causes a warning instead
// of a hit.
TEST_F(EffectQueueSystemTest, CancellingDropsEverythingButOnlyWhileWaiting) {
    queue.EnqueueCardEffects({.effects = {bolt, draw}}, 0);
    queue.CancelTargeting();
    EXPECT_EQ(queue.Count(), 2);

    queue.ProcessNext();
    queue.CancelTargeting();
    queue.ProvideTarget(3, 1);
    EXPECT_FALSE(queue.ProcessNext());
    EXPECT_THAT(events, ElementsAre("pick EnemyUnit"));
    EXPECT_THAT(runtime.warnings, ElementsAre("[EffectQueue] ProvideTarget called but not waiting!"));
}

// The buff gets the unit's own cell (1,6) as its target without a pick event. The draw has another
// trigger, and the Summon entry, which names the unit's own type 120, is passed over. Cell 6 is
// empty here, and the request still counts as completed.
TEST_F(EffectQueueSystemTest, AUnitQueuesOneTriggerAndAimsSelfEffectsAtItself) {
    const UnitDef unit{.unitType = 120,
                       .effects = {{EffectType::Summon, 120},
                                   {EffectType::BuffAtk, 1, 0, TargetingMode::Self},
                                   {.type = EffectType::Draw, .trigger = EffectTrigger::OnDeath}}};
    queue.EnqueueUnitTriggerEffects(unit, EffectTrigger::OnPlay, 1, 6);
    queue.ProcessAll();
    EXPECT_THAT(events, ElementsAre("[Unit] BuffAtk from 120, caster=(1,6), target=(1,6)"));
}

// Of 103 requests 100 run and 3 stay queued, with an error logged, so a queue that keeps refilling
// cannot loop forever.
TEST_F(EffectQueueSystemTest, StopsAfterAHundredSteps) {
    queue.EnqueueRange(std::vector(103, EffectRequest::FromTrigger(draw, 120, 0, 0)));
    queue.ProcessAll();
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_THAT(runtime.errors, ElementsAre("[EffectQueue] ProcessAll safety limit reached!"));
}

// ExecuteRequest goes past the queue: the hand grows from 3 to 4 at once while the bolt keeps its
// claim on the next target. The absence of warnings shows that the target was still expected.
TEST_F(EffectQueueSystemTest, ARequestRunAheadLeavesTheWaitingOneWaiting) {
    game.Put(1, 3);
    queue.EnqueueCardEffects({.cardId = 1001, .effects = {bolt}}, 0);
    queue.ProcessNext();
    queue.ExecuteRequest(EffectRequest::FromCard(draw, 1002, 0));
    EXPECT_EQ(game.hand[0], 4);
    EXPECT_TRUE(queue.IsWaitingForTarget());
    queue.ProvideTarget(3, 1);
    EXPECT_EQ(game.GetCell(1, 3).hp, 3);
    EXPECT_THAT(runtime.warnings, testing::IsEmpty());
}

// The handler steps the queue from inside the step that ran the draw, and this inner step makes
// the bolt wait. The outer step must not undo that waiting state when it resumes.
TEST_F(EffectQueueSystemTest, StepsTakenFromAHandlerLoseNoRequest) {
    queue.OnExecutionCompleted.Subscribe(runtime.root, [this] { queue.ProcessNext(); });
    queue.EnqueueCardEffects({.effects = {draw, bolt}}, 0);
    queue.ProcessNext();
    ASSERT_TRUE(queue.IsWaitingForTarget());
    queue.ProvideTarget(3, 1);
    EXPECT_EQ(events.back(), "empty");
}

} // namespace
} // namespace tessivar
