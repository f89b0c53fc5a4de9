/*
 * Runs the action queue in a simulated battle with fake views and checks the order of its events,
 * its timing, and what it does on a failure, a clear or an endless chain. Many tests resolve a few
 * actions and compare the battle's trace, which also names the actions they caused. Handlers of
 * the queue's events serve as probes, and as the places from which it is paused, refilled or
 * cleared in the middle of a run.
 */
#include "ResolutionCase.h"
#include "support/actionqueue/FakeViews.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

namespace tessivar {
namespace {

using A = GameAction;
using enum EffectTrigger;

struct ActionQueueTest : testing::Test {
    QueueBattle battle{{{0, 0, 1, 9}, {1, 1, 1, 9}}};
    ActionQueueManager& queue = battle.queue;
    Scene& scene = battle.runtime.scenes.Active();
    Owner listener;
    const A attack = A::Attack(0, 0, 1, 1, 1);
    // One queued attack runs as three actions: the attack and one TakeDamage for each unit, the
    // attacker included.
    const std::string attackTrace = "Attack 1:1 1, TakeDamage 1:1 1, TakeDamage 0:0 1";
};

TEST_F(ActionQueueTest, EventsFrameTheResolutionWhileTheBoardsHoldStill) {
    auto& board = scene.Add<FakeBoardView>(BoardSide::Enemy);
    auto& visualizer = scene.Add<FakeVisualizer>(0.1);
    queue.Initialize(battle.match);
    std::string events;
    queue.OnActionEnqueued.Subscribe(listener, [&] { events += "enqueued "; });
    queue.OnQueueStarted.Subscribe(listener, [&] { events += Format("started(sync {0}) ", board.autoSync); });
    queue.OnActionStarted.Subscribe(listener,
                                    [&](const A& action) { events += Format("<{0} ", action.isExecuted); });
    queue.OnActionCompleted.Subscribe(listener, [&](const A& action) {
        // True needs all three: the action was executed, it was visualized, and its animation is
        // over.
        events += Format("{0}> ", action.isExecuted && action.isVisualized && !visualizer.IsPlaying());
    });
    queue.OnQueueEmpty.Subscribe(listener, [&] {
        events += Format("empty(sync {0}, {1} sent, {2} checked)", board.autoSync,
                         battle.match.streams.size(), battle.match.victoryChecks);
    });

    battle.Resolve({A::TurnEnd(0), A(GameActionType::RemoveBuff)});

    // The first enqueue starts the queue at once, so the first action has begun before the second
    // is enqueued. By the time of the empty event, sync is on again, the stream is sent and
    // victory is checked.
    EXPECT_EQ(events, "enqueued started(sync False) <False enqueued True> <False True> "
                      "empty(sync True, 1 sent, 1 checked)");
    EXPECT_EQ(battle.Trace(), "TurnEnd 0, RemoveBuff 0");
    EXPECT_THAT(battle.runtime.warnings, testing::ElementsAre(testing::HasSubstr("RemoveBuff")));
    // One sync and one cache clear serve the whole run of two actions.
    EXPECT_EQ(board.syncs, 1);
    EXPECT_EQ(visualizer.cacheClears, 1);
}

TEST_F(ActionQueueTest, WithoutPausesAResolutionTakesOneFrame) {
    queue.EnqueueAction(attack);
    EXPECT_FALSE(queue.IsEmpty());
    battle.runtime.Step();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(battle.Trace(), attackTrace);
}

TEST_F(ActionQueueTest, EachActionWaitsForItsAnimationUpToALimitAndThenPauses) {
    auto& visualizer = scene.Add<FakeVisualizer>(1.0);
    queue.SetVisualizer(&visualizer);
    queue.minActionDelay = 0.2f;
    const auto secondsForThreeActions = [&] {
        const double start = Time::Now();
        battle.Resolve({attack});
        return Time::Now() - start;
    };

    // Each of the three actions costs its animation plus the delay: 3 * (1.0 + 0.2) is 3.6 s. An
    // animation of 1000 s is waited for only 5 s, which gives 15.6 s. Once the visualizer is
    // destroyed, the delays alone remain, 0.6 s.
    EXPECT_NEAR(secondsForThreeActions(), 3 * 1.2, 0.15);
    visualizer.seconds = 1000;
    EXPECT_NEAR(secondsForThreeActions(), 3 * 5.2, 0.15);
    visualizer.Destroy();
    EXPECT_NEAR(secondsForThreeActions(), 3 * 0.2, 0.15);
}

TEST_F(ActionQueueTest, PauseHoldsTheNextActionButNotTheDrain) {
    queue.EnqueueAction(attack);
    queue.Pause();
    battle.runtime.RunFor(1);
    // The enqueue itself started the attack, before the pause, so what waits here is the two
    // TakeDamage actions it caused.
    EXPECT_EQ(queue.QueueCount(), 2);

    queue.Resume();
    queue.OnActionStarted.Subscribe(listener, [&] {
        // Pauses during the last action, when nothing is waiting any more; the run still has to
        // come to its end.
        if (queue.QueueCount() == 0) queue.Pause();
    });
    battle.Resolve({});
    EXPECT_EQ(battle.Trace(), attackTrace);
}

// Shows everything but a draw, which it cannot.
struct DrawlessVisualizer : FakeVisualizer {
    DrawlessVisualizer() : FakeVisualizer(0.5) {}
    void Visualize(const GameAction& action) override {
        if (action.type == GameActionType::DrawCard) throw std::runtime_error("no card art");
        FakeVisualizer::Visualize(action);
    }
};

TEST_F(ActionQueueTest, AFailingActionIsReportedAndTheQueueGoesOn) {
    battle.match.whileDrawing = [] { throw std::runtime_error("no deck"); };
    battle.Resolve({A::DrawCard(0, 1), attack});
    EXPECT_THAT(battle.runtime.errors, testing::ElementsAre(testing::HasSubstr("no deck")));
    // The draw threw while executing, so the trace has no entry for it.
    EXPECT_EQ(battle.Trace(), attackTrace);
}

TEST_F(ActionQueueTest, AnAnimationThatFailsIsReportedAndTheQueueGoesOn) {
    auto& visualizer = scene.Add<DrawlessVisualizer>();
    queue.SetVisualizer(&visualizer);
    std::vector<std::string> completed;
    queue.OnActionCompleted.Subscribe(listener,
                                      [&](const A& action) { completed.push_back(EnumName(action.type)); });

    battle.Resolve({A::DrawCard(0, 1), attack});

    EXPECT_THAT(battle.runtime.errors,
                testing::ElementsAre(
                    testing::AllOf(testing::HasSubstr("'DrawCard'"), testing::HasSubstr("no card art"))));
    // The draw gets no completed event because its animation threw, yet it stands in the trace
    // below, since it had already been executed.
    EXPECT_EQ(completed, (std::vector<std::string>{"Attack", "TakeDamage", "TakeDamage"}));
    EXPECT_EQ(visualizer.shown.size(), 3u);
    EXPECT_EQ(battle.Trace(), "DrawCard 0 1, " + attackTrace);
}

TEST_F(ActionQueueTest, CanBeRefilledWhenItRunsEmpty) {
    int starts = 0;
    queue.OnQueueStarted.Subscribe(listener, [&] { ++starts; });
    queue.OnQueueEmpty.Subscribe(listener, [&] {
        // The test of `starts` lets the refill happen once; otherwise each empty event would queue
        // two more actions and the runs would never end.
        if (starts == 1) queue.EnqueueActions({A::OnCardDrawTrigger(1, 1), A::TurnStart(1)});
    });

    battle.Resolve({A::TurnEnd(0)});

    EXPECT_EQ(starts, 2);
    EXPECT_EQ(battle.match.streams.size(), 2u);
    EXPECT_EQ(battle.Trace(), "TurnEnd 0, OnCardDrawTrigger 1 1, TurnStart 1");
}

// The points at which the queue is cleared. Executing is reached through the match's draw
// callback, and Animating by stopping while the animation plays; the other four are queue events.
enum class Moment { Enqueued, QueueStarted, ActionStarted, Executing, Animating, ActionCompleted };

// Clears the queue at that moment of a draw, which would otherwise cause an energy gain.
void ExpectClearToAbandonTheDraw(Moment moment, bool isFirstAction, bool refills) {
    // The energy gain is the telltale: a "gain" call would show that the abandoned draw still had
    // its consequence.
    QueueBattle battle({{0, 0, 1, 9, {On(OnCardDraw, Does(EffectType::GainEnergy, 1))}}});
    ActionQueueManager& queue = battle.queue;
    auto& visualizer = battle.runtime.scenes.Active().Add<FakeVisualizer>(1.0);
    queue.SetVisualizer(&visualizer);
    bool wasCleared = false;
    const auto clearAt = [&](Moment now) {
        const GameAction* current = queue.CurrentAction();
        // With no current action the clear goes ahead. While TurnStart is the current one, its
        // events are passed over, so that the clear hits the draw.
        if (now != moment || wasCleared || (current && current->type != GameActionType::DrawCard)) return;
        // Set before the refill, which raises the same events and would otherwise be cleared in
        // turn.
        wasCleared = true;
        queue.Clear();
        EXPECT_TRUE(queue.IsEmpty());
        if (refills) queue.EnqueueAction(A::SpendEnergy(1, 7));
    };
    Owner listener;
    queue.OnActionEnqueued.Subscribe(listener, [&] { clearAt(Moment::Enqueued); });
    queue.OnQueueStarted.Subscribe(listener, [&] { clearAt(Moment::QueueStarted); });
    queue.OnActionStarted.Subscribe(listener, [&] { clearAt(Moment::ActionStarted); });
    queue.OnActionCompleted.Subscribe(listener, [&] { clearAt(Moment::ActionCompleted); });
    battle.match.whileDrawing = [&] { clearAt(Moment::Executing); };

    if (isFirstAction)
        queue.EnqueueAction(A::DrawCard(0, 1));
    else
        queue.EnqueueActions({A::TurnStart(0), A::DrawCard(0, 1)});
    // Stops at the clear, or once the draw is on show, as the first animation or as the second
    // after TurnStart. For ActionCompleted the clear comes later, within the five seconds run
    // below.
    battle.runtime.RunUntil(
        [&] { return wasCleared || visualizer.shown.size() == (isFirstAction ? 1u : 2u); });
    clearAt(Moment::Animating);
    battle.runtime.RunFor(5);

    EXPECT_TRUE(wasCleared);
    EXPECT_FALSE(queue.IsProcessing());
    EXPECT_EQ(battle.Calls().find("gain"), std::string::npos);
    EXPECT_EQ(battle.Calls().ends_with("spend(1,7)"), refills);
    // An abandoned run ends without a victory check, so the one check is that of the refill.
    EXPECT_EQ(battle.match.victoryChecks, refills ? 1 : 0);
}

TEST(ActionQueueClear, AbandonsTheActionFromAnyOfItsHandlers) {
    for (const Moment moment : EnumValues<Moment>()) {
        for (const bool isFirstAction : {true, false}) {
            for (const bool refills : {false, true}) {
                // A batch goes on enqueueing after a handler has cleared its first part.
                if (moment == Moment::Enqueued && !isFirstAction) continue;
                SCOPED_TRACE(Format("{0}, first: {1}, refills: {2}", moment, isFirstAction, refills));
                ExpectClearToAbandonTheDraw(moment, isFirstAction, refills);
            }
        }
    }
}

TEST(ActionQueueChain, AnEndlessOneIsCutWithoutLeavingAnythingHalfDone) {
    const Effects reborn{On(OnDeath, Does(EffectType::Summon, 1, TargetingMode::Self))};
    const Effects hunter{
        On(OnEnemyPlayed, Does(EffectType::Damage, 1, TargetingMode::All, TargetFilter::EnemyUnit))};
    // Padding moves the cut through every phase of the cycle.
    for (int padding = 0; padding < 8; ++padding) {
        // The units feed each other: the first summons itself again when it dies, and the hunter's
        // damage of 1 kills it as soon as it is played, so only the limit ends the run.
        QueueBattle battle({{0, 0, 1, 1, reborn}, {1, 0, 1, 1, hunter}});
        std::vector<A> actions(padding, A::TurnStart(0));
        actions.push_back(A::Death(0, 0, 1));

        battle.Resolve(actions);

        EXPECT_EQ(battle.runtime.errors.size(), 1u);
        const BoardCell cell = battle.match.GetCell(0, 0);
        // A cut between a death and its clearing away would leave a cell that is neither occupied
        // nor blank.
        EXPECT_TRUE(cell.IsOccupied() || cell == BoardCell{}) << "a corpse is left";
        const auto& records = battle.match.streams.at(0).actions;
        const auto count = [&](GameActionType type) {
            return std::ranges::count(records, static_cast<std::uint8_t>(type), &SerializedAction::type);
        };
        EXPECT_EQ(count(GameActionType::SummonUnit), count(GameActionType::SpawnVisual));
        // The limit is a lower bound here: a summon already made still gets its visual, so the
        // records can run past it.
        EXPECT_GE(std::ssize(records), ActionQueueManager::MaxActionsPerRun);

        battle.match.streams.clear();
        battle.Resolve({A::AttackBase(1, 0, 1)});
        EXPECT_TRUE(battle.Trace().starts_with("AttackBase 0 1, TakeDamage 1:0 1"))
            << "the next run starts afresh";
    }
}

TEST(ActionQueueWithoutMatch, ShowsWhatNeedsNoMatchAndFailsTheRest) {
    TestRuntime runtime(1);
    Scene& scene = runtime.scenes.Active();
    auto& board = scene.Add<FakeBoardView>(BoardSide::Local);
    auto& queue = scene.Add<ActionQueueManager>();
    auto& visualizer = scene.Add<FakeVisualizer>(0.0);
    queue.SetVisualizer(&visualizer);
    queue.minActionDelay = 0;
    queue.FindBoardViews();

    queue.EnqueueActions({A::SpawnVisual(0, 1, 5), A::DrawCard(0, 1), A(GameActionType::AreaFX)});
    ASSERT_TRUE(runtime.RunUntil([&] { return !queue.IsProcessing(); }));

    // DrawCard needs the match, so it fails and is not shown, while the visual actions on either
    // side of it pass.
    EXPECT_THAT(visualizer.shown, testing::ElementsAre(GameActionType::SpawnVisual, GameActionType::AreaFX));
    EXPECT_THAT(runtime.errors, testing::ElementsAre(testing::HasSubstr("DrawCard")));
    EXPECT_EQ(visualizer.cacheClears, 1);
    EXPECT_EQ(board.syncs, 0) << "the views are the match's to hand over";
    EXPECT_TRUE(board.autoSync);
}

} // namespace
} // namespace tessivar
