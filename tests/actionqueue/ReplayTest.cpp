/*
 * Plays action streams into a client-side mirror and checks that it ends with the same units as
 * the authority, shows them on the right views and keeps its numbers in range. The fixture ties a
 * queue, a mirror and a player to one runtime, whose clock the tests advance themselves. Playback
 * is written to one string: an opening bracket at the start, the value of each completed action,
 * and a closing bracket at completion. Later tests cover pausing, sessions, animation limits and
 * snapshots.
 */
#include "ResolutionCase.h"
#include "actionqueue/stream/ActionStreamPlayer.h"
#include "actionqueue/stream/ClientGameState.h"
#include "support/actionqueue/FakeViews.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tessivar {
namespace {

using A = GameAction;
using Texts = std::vector<std::string>;

constexpr int Token = QueueBattle::Token;
constexpr int CardUnit = QueueBattle::CardUnit;

// The mirror belongs to side 1; the authority lends its runtime and its content.
struct ReplayTest : testing::Test {
    ReplayTest() {
        authority.DefineSummonCard({});
        mirror.SetLocalSide(1);
        // No visualizer by default, so actions are paced by a short fixed delay; the animation
        // test initializes the player again with one.
        player.Initialize(&mirror, nullptr, false);
        player.OnStreamStarted.Subscribe(listener, [&] { events += "["; });
        player.OnActionCompleted.Subscribe(listener,
                                           [&](const A& action) { events += Format("{0}", action.value); });
        player.OnStreamCompleted.Subscribe(listener, [&] { events += "]"; });
    }

    // Sends the actions through the collector's byte form, so encoding and decoding are exercised
    // as well. Each call arrives as one stream.
    void Receive(const std::vector<A>& actions) {
        ActionStreamCollector collector;
        collector.RecordActions(actions);
        player.EnqueueFromBytes(collector.FlushToBytes().value());
    }

    // Returns the time playback took on the runtime's clock, for tests that check pacing.
    double Finish() {
        const double start = Time::Now();
        EXPECT_TRUE(runtime.RunUntil([&] { return !player.IsPlaying(); }));
        return Time::Now() - start;
    }

    // Must stay the first member: the runtime, the scene and everything added to it are references
    // reached through it, and members are initialized in the order of declaration.
    QueueBattle authority;
    TestRuntime& runtime = authority.runtime;
    Scene& scene = runtime.scenes.Active();
    FakeBoardView& localBoard = scene.Add<FakeBoardView>(BoardSide::Local);
    FakeBoardView& enemyBoard = scene.Add<FakeBoardView>(BoardSide::Enemy);
    ClientGameState& mirror = scene.Add<ClientGameState>();
    ActionStreamPlayer& player = scene.Add<ActionStreamPlayer>();
    Owner listener;
    std::string events;
};

TEST_F(ReplayTest, TheMirrorEndsWhereTheAuthorityDid) {
    // Resolved in separate batches, because the unit played on cell 5 is summoned by a derived
    // action, which would run after anything queued beside it.
    authority.Resolve(
        {PlayOnCell5(), A::Summon(1, 0, CardUnit), A::Summon(1, 1, Token), A::Summon(1, 2, Token)});
    authority.Resolve({A::Summon(0, 5, Token), A::ApplyBuff(0, 5, {.attack = 1, .hp = 4}),
                       A::Attack(0, 5, 1, 0, 3), A::Bounce(1, 1), A::Transform(1, 2, CardUnit)});
    // The heal on 1:0, the buff on 1:1 and the transform on 1:7 address cells that are empty by
    // now, so both ends have to ignore them alike. 0:5 goes from 2/3 to 3/7 by the buff, to 3/5 by
    // the answer and to 3/6 by the heal.
    authority.Resolve({A::TakeHeal(0, 5, 1, 0), A::TakeHeal(1, 0, 5, 0),
                       A::ApplyBuff(1, 1, {.attack = 1, .hp = 1}), A::Transform(1, 7, Token),
                       A::Death(1, 2, CardUnit), A::Summon(1, 2, Token)});
    ASSERT_EQ(authority.Boards(), "0:5=3/6 1:2=1/1");

    for (const ActionStream& stream : authority.match.streams)
        player.EnqueueStream(stream);
    Finish();

    for (int side = 0; side < SideCount; ++side) {
        for (int index = 0; index < CellCount; ++index) {
            const BoardCell cell = authority.match.GetCell(side, index);
            EXPECT_EQ(std::tuple(mirror.GetCellUnitType(side, index), mirror.GetCellHp(side, index),
                                 mirror.GetCellAtk(side, index)),
                      std::tuple(cell.unitType, cell.hp, cell.atk))
                << side << ":" << index;
        }
    }
    // Neither the failed summon nor the buff, which the visualizer shows, reaches the view.
    EXPECT_EQ(enemyBoard.units[5].calls, (Texts{"show #100 2/3", "stats 3/5", "stats 3/6"}));
    EXPECT_EQ(localBoard.units[0].calls, (Texts{"show #100 2/3", "hide"}));
}

TEST_F(ReplayTest, StreamsJoinOnePlaybackThatWaitsWhilePausedOrInASession) {
    player.Pause();
    Receive({A::GainEnergy(0, 1), A::GainEnergy(0, 2)});
    Receive({A::GainEnergy(0, 3)});
    runtime.RunFor(1);
    // Playback has opened, but no action completes while paused.
    EXPECT_EQ(events, "[");
    player.Resume();
    // Two streams form one playback of three actions, at about 0.05 seconds each.
    EXPECT_NEAR(Finish(), 3 * 0.05, 0.04);
    EXPECT_EQ(events, "[123]");

    // An open session holds back completion, so a stream arriving a second later still joins the
    // same brackets.
    player.BeginSession();
    Receive({A::GainEnergy(0, 4)});
    runtime.RunFor(1);
    Receive({A::GainEnergy(0, 5)});
    player.EndSession();
    Finish();
    // Ending a session with nothing playing reports completion once more, hence the second closing
    // bracket.
    player.EndSession();
    EXPECT_EQ(events, "[123][45]]");
}

TEST_F(ReplayTest, AClearWhilePausedCompletesOnlyOnResume) {
    player.Pause();
    Receive({A::GainEnergy(0, 1)});
    // The waiting action is dropped, so its value never appears, but the closing bracket is held
    // until the player resumes.
    player.Clear();
    runtime.RunFor(1);
    EXPECT_EQ(events, "[");
    player.Resume();
    Finish();
    EXPECT_EQ(events, "[]");
}

TEST_F(ReplayTest, RecordsTheMirrorDoesNotApplyAreReported) {
    // A warning does not end playback, and the turn changes and SpawnVisual pass without one.
    // AttackBase is a known type: its attacker index of -1 is what the mirror objects to.
    Receive({A::OnCardDrawTrigger(0, 1), A::PatternFX(1, 4, PatternId::Plus, Element::Fire),
             A::AreaFX(0, TargetFilter::EnemyUnit, Element::Fire), A::AttackBase(0, -1, 2),
             A(GameActionType::None), A::TurnEnd(0), A::TurnStart(1), A::SpawnVisual(0, 3, 100)});
    Finish();
    EXPECT_EQ(runtime.warnings,
              (Texts{"[StreamPlayer] Unhandled action type: OnCardDrawTrigger",
                     "[StreamPlayer] Unhandled action type: PatternFX",
                     "[StreamPlayer] Unhandled action type: AreaFX", "[ClientGameState] Invalid index: -1",
                     "[StreamPlayer] Unhandled action type: None"}));
}

TEST_F(ReplayTest, AnAnimationIsAwaitedUpToALimit) {
    auto& visualizer = scene.Add<FakeVisualizer>(1.0);
    player.Initialize(&mirror, &visualizer, true);
    Receive({A::TurnEnd(0), A::TurnStart(1)});
    EXPECT_NEAR(Finish(), 2 * 1.01, 0.05);
    EXPECT_EQ(runtime.warnings, Texts{});

    visualizer.seconds = 1000;
    Receive({A::TurnEnd(0), A::TurnStart(1)});
    // Drops TurnStart but does not cut short the TurnEnd already under way, so the total is a
    // single wait of about 5 seconds, the limit, and the warning names TurnEnd.
    player.Clear();
    EXPECT_NEAR(Finish(), 5.01, 0.05);
    EXPECT_THAT(runtime.warnings, testing::ElementsAre(testing::HasSubstr("TurnEnd")));
    EXPECT_EQ(visualizer.cacheClears, 2);
}

TEST_F(ReplayTest, TheMirrorKeepsItsNumbersWithinBounds) {
    const auto stats = [&] { return Format("{0}/{1}", mirror.GetCellAtk(0, 0), mirror.GetCellHp(0, 0)); };
    mirror.SpawnUnit(0, 0, CardUnit, 7, 5);
    // Attack stops at 0, but hit points stop at 1, so a debuff cannot kill. The maximum of 7
    // survives it, as the full heal shows.
    mirror.ApplyBuff(0, 0, {.attack = -9, .hp = -9});
    EXPECT_EQ(stats(), "0/1");
    mirror.ApplyHeal(0, 0, 9999);
    EXPECT_EQ(stats(), "0/7");
    mirror.SilenceUnit(0, 0);
    mirror.TransformUnit(0, 0, 77);
    // These are the numbers CardUnit has when summoned, not the 0/7 from before the silence.
    EXPECT_EQ(stats(), "2/3");

    mirror.SetEnergy(1, 2, 4);
    // Index -1 addresses the base. Base 0 stops at 0, and base 1 heals no further than 30. Energy
    // on side 1 goes from 2 to its maximum of 4 and then to 3, while side 0 has none to spend and
    // stays at 0.
    Receive({A::TakeDamage(0, -1, 99, 0, false, 1, -1), A::TakeDamage(1, -1, 5, 0, false, 0, -1),
             A::TakeHeal(1, -1, 10, 0), A::GainEnergy(1, 9), A::SpendEnergy(1, 1), A::SpendEnergy(0, 1)});
    Finish();
    const StateSnapshot before = mirror.CreateSnapshot();
    // The first six entries are the base hit points, energy and maximum energy, each as a pair for
    // side 0 and side 1.
    EXPECT_EQ(std::vector(before.begin(), before.begin() + 6),
              (std::vector<std::uint16_t>{0, 30, 0, 3, 0, 4}));

    mirror.SpawnUnit(2, 0, Token, 1, 1);
    mirror.ClearCell(0, 12);
    mirror.ApplyBaseDamage(255, 1);
    EXPECT_EQ(mirror.CreateSnapshot(), before);
    EXPECT_EQ(runtime.warnings.size(), 2u) << "each bad address is reported";
}

TEST_F(ReplayTest, ASnapshotReplacesTheMirrorAndRedrawsIt) {
    StateSnapshot snapshot;
    // Gives every entry a different value, so that two swapped fields would show. Six header
    // entries are followed by six for each of the 24 cells; cell 0 of side 0 starts at 6 and cell
    // 0 of side 1 at 6 + 12 * 6 = 78.
    std::iota(snapshot.begin(), snapshot.end(), 0);
    snapshot[78] = Token;
    snapshot[6] = 0;

    // One entry short, so it is refused and the mirror keeps its starting values.
    mirror.LoadSnapshot(std::span(snapshot).first(149));
    EXPECT_EQ(mirror.GetBaseHp(1), ClientGameState::INITIAL_BASE_HP);

    mirror.LoadSnapshot(snapshot);
    EXPECT_EQ(localBoard.units[0].calls, Texts{"show #200 80/79"});
    EXPECT_EQ(enemyBoard.units[0].calls, Texts{"hide"});
    // The last of a cell's six entries is a flag: any nonzero value is read as set and written
    // back as 1.
    for (std::size_t stealth = 11; stealth < snapshot.size(); stealth += 6)
        snapshot[stealth] = 1;
    EXPECT_EQ(mirror.CreateSnapshot(), snapshot);
}

} // namespace
} // namespace tessivar
