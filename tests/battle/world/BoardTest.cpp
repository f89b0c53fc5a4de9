/*
 * Runs whole battle worlds and checks the boards, the arena behind them, the effects and the
 * camera through what is drawn, tapped and counted. Tests change the match's state, settle or step
 * so that the views catch up, and then read the views. Those that need both camera poses check the
 * first, move the camera to its combat pose, wait and check again. The managers are reached
 * through shared instances, which belong to the world or screen that the test builds first.
 */
#include <QRegularExpression>
#include <gmock/gmock.h>

#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/effects/BattleVFXManager.h"
#include "battle/views/effects/EffectPlayer.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/unit/UnitView.h"
#include "battle/views/world/BattleStage.h"
#include "battle/views/world/CameraZoomController.h"
#include "battle/views/world/SceneryBand.h"
#include "battle/views/world/SortingLayer.h"
#include "content/campaign/CampaignConfigSO.h"
#include "content/cards/UnitContent.h"
#include "net/MatchContext.h"
#include "platform/runtime/Clock.h"
#include "support/net/PracticeCards.h"
#include "support/ui/TestScreen.h"
#include "support/world/WorldMatch.h"
#include "ui/camera/Camera.h"

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each report of a tap as a line of text, in order. It subscribes to the selection manager's
// instance when it is built, so the world must exist before it.
struct TapLog : Owner {
    TapLog() {
        auto& taps = BoardSelectionManager::Instance();
        taps.OnLocalCellClicked.Subscribe(*this, [this](int index, auto*) { Add("local {0}", index); });
        taps.OnEnemyCellClicked.Subscribe(*this, [this](int index, auto*) { Add("enemy {0}", index); });
        taps.OnUnitClicked.Subscribe(
            *this, [this](int, UnitView* unit, BoardSide) { Add("unit {0}", unit->UnitType()); });
        taps.OnEmptyCellClicked.Subscribe(*this, [this] { lines.emplace_back("vacant"); });
        taps.OnEmptyClicked.Subscribe(*this, [this] { lines.emplace_back("nothing"); });
    }
    void Add(std::string_view pattern, int number) { lines.push_back(Format(pattern, number)); }
    // Hands over the lines and empties the log, so that each tap is judged by its own reports.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

TEST(Boards, EveryCellOfAFullBoardIsOnScreenAndTakesItsTapInBothPoses) {
    for (const QSize size : {QSize(1024, 768), QSize(1280, 720)}) {
        WorldMatch world(Showing::WorldAlone, {}, size);
        world.FillBoards();
        TapLog log;
        auto& zoom = CameraZoomController::Instance();
        // The first round sees the camera as it starts. The move at the end of the round sets up
        // the second; after the second round it changes nothing that is still checked.
        for (int pose = 0; pose < 2; ++pose) {
            for (const int side : {0, 1}) {
                const char* board = side == 0 ? "local" : "enemy";
                for (int index = 0; index < CellCount; ++index) {
                    const auto name = Format("board.{0}.{1}", board, index);
                    const QQuickItem& cell = world.pilot.Expect(name);
                    // The whole tile must lie inside the window, not just the point that is
                    // tapped.
                    EXPECT_TRUE(QRectF({}, size).contains(cell.mapRectToScene(cell.boundingRect()))) << name;
                    world.pilot.Tap(name);
                    EXPECT_THAT(
                        log.Take(),
                        ElementsAre(Format("{0} {1}", board, index),
                                    Format("unit {0}", world.match.State().board[side][index].unitType)));
                }
            }
            zoom.MoveTo(zoom.combatModeY, zoom.combatModeZ, zoom.combatModeRotX);
            world.pilot.Wait(0.5);
        }
    }
}

// A unit's numbers lie above every figure, so they must stand clear of the figures of the other units: of
// the head of the unit in front, above all.
// Content without the units that a full board is made of must be reported, not searched for ever.
// Boards given to the effects answer for the sides they show before the bound ones; without them the bound
// boards answer again.
TEST(Boards, TheEffectsAskTheBoardsTheyAreGivenFirst) {
    WorldMatch world(Showing::WorldAlone, {.twoPeers = true});
    world.pilot.Step();
    auto& vfx = BattleVFXManager::Instance();
    BoardWorldView& bound = WorldMatch::Board(world.match.Host(), 0);
    // The guest has its own view of the same side 0, which makes it easy to tell from the host's.
    BoardWorldView& given = WorldMatch::Board(world.match.Guest(), 0);
    ASSERT_EQ(vfx.GetBoardView(0), &bound);

    // Boards are found by the side they show: the given one answers for side 0 although it is
    // passed second. Nothing given shows side 1, so the host's own board still answers there.
    vfx.SetBoardViews(nullptr, &given);
    EXPECT_EQ(vfx.GetBoardView(0), &given);
    EXPECT_EQ(vfx.GetBoardView(1), &WorldMatch::Board(world.match.Host(), 1));

    vfx.SetBoardViews(nullptr, nullptr);
    EXPECT_EQ(vfx.GetBoardView(0), &bound);
}

TEST(Boards, FillingThemFromContentWithoutTheirUnitsStopsWithAnError) {
    // The content chosen here has no unit from 100 to 200. Filling the boards throws an error that
    // names this range.
    WorldMatch world(Showing::WorldAlone, practice::SinglePlayer());
    EXPECT_THAT([&] { world.FillBoards(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no unit of type 100 to 200")));
}

TEST(Boards, NoUnitsNumbersLieOnAnotherUnit) {
    for (const QSize size : {QSize(1024, 768), QSize(1280, 720), QSize(2560, 1080)}) {
        WorldMatch world(Showing::WorldAlone, {}, size);
        world.FillBoards();
        auto& zoom = CameraZoomController::Instance();
        const auto sceneRect = [](const QQuickItem* item) {
            return item->mapRectToScene(item->boundingRect());
        };
        for (int pose = 0; pose < 2; ++pose) {
            for (int side = 0; side < SideCount; ++side)
                for (int index = 0; index < CellCount; ++index) {
                    const auto& unit = world.Unit(side, index);
                    // Both numbers of each of the 24 units are held against the figures of the
                    // other 23, on either board.
                    for (const QQuickItem* gem : {unit.atkText.Item(), unit.hpText.Item()})
                        for (int other = 0; other < SideCount * CellCount; ++other) {
                            // Counts through both boards in one loop of 24: 17, for example, is
                            // side 1, cell 5.
                            const auto& body = world.Unit(other / CellCount, other % CellCount);
                            // A unit's numbers may lie on its own figure.
                            if (&body == &unit) continue;
                            // The tap area stands for the extent of the figure. Rectangles are
                            // compared in scene coordinates, as the numbers and the figures lie in
                            // different layers.
                            EXPECT_FALSE(sceneRect(gem).intersects(sceneRect(body.tapArea.Item())))
                                << gem->objectName().toStdString() << " on "
                                << body.objectName().toStdString() << " at " << size.width() << " in pose "
                                << pose;
                        }
                }
            zoom.MoveTo(zoom.combatModeY, zoom.combatModeZ, zoom.combatModeRotX);
            world.pilot.Wait(0.5);
        }
    }
}

// The tiles of both boards lie in one layer of the world, their figures in a later one and their numbers in
// the last; moved into another layer, a tile or a figure stays where it stands.
TEST(Boards, DrawTheirTilesFiguresAndNumbersInNamedLayers) {
    WorldMatch world(Showing::WorldAlone);
    world.match.Place(0, 4, 102);
    world.pilot.Step();
    // A thing's layer is its parent item, so a move into another layer is a change of parent. An
    // item outside every layer gives "none".
    const auto layerOf = [](const QQuickItem* item) {
        const auto* layer = qobject_cast<const SortingLayer*>(item->parentItem());
        return layer ? FromQt(layer->layerName) : "none";
    };
    BoardWorldCellView& cell = *world.Board(world.match.Host(), 0).GetCell(4);
    UnitView& unit = *cell.GetUnitView();
    EXPECT_EQ(layerOf(&cell), "Board");
    EXPECT_EQ(layerOf(world.Board(world.match.Host(), 1).GetCell(0)), "Board");
    EXPECT_EQ(layerOf(&unit), "Units");
    EXPECT_EQ(layerOf(unit.statsUIRoot.Item()), "UnitStats");

    // Taken in scene coordinates before the moves. A new parent may have its own origin, so the
    // same local position need not be the same place on screen.
    const QPointF feet = unit.mapToScene({}), corner = cell.mapToScene({});
    unit.SetSortingLayer("UnitStats");
    cell.SetSortingLayer("Units");
    world.pilot.Step();
    EXPECT_EQ(layerOf(&unit), "UnitStats");
    EXPECT_EQ(layerOf(&cell), "Units");
    EXPECT_EQ(unit.mapToScene({}), feet);
    EXPECT_EQ(cell.mapToScene({}), corner);

    // Only the increase is checked, whatever number of warnings there was before. An unknown layer
    // name must leave the unit where it is and add exactly one.
    const auto warnings = world.match.Host().runtime.warnings.size();
    unit.SetSortingLayer("Nowhere");
    EXPECT_EQ(layerOf(&unit), "UnitStats");
    EXPECT_EQ(world.match.Host().runtime.warnings.size(), warnings + 1);
}

TEST(Boards, AFigureCountsAsItsCellAndTheFrontColumnsMeet) {
    WorldMatch world(Showing::WorldAlone);
    world.pilot.Step();
    TapLog log;
    const auto across = [&](const char* name) { return world.pilot.Reach(name).x(); };
    // Column 0 is the back and column 3 the front on both boards. The enemy's columns run the
    // other way, so the two front columns face each other across the middle.
    EXPECT_LT(across("board.local.0"), across("board.local.3"));
    EXPECT_LT(across("board.local.3"), across("board.enemy.3"));
    EXPECT_LT(across("board.enemy.3"), across("board.enemy.0"));

    // A point 115 above the feet of whoever stands on cell 7, where the figure covers the cell
    // behind it.
    const QPointF head = world.Unit(1, 7).mapToScene({0, -115});
    world.pilot.TapAt(head);
    // While cell 7 is empty, the point belongs to cell 3, one row of four further back. Once a
    // unit stands there, the same point counts as cell 7.
    EXPECT_THAT(log.Take(), ElementsAre("enemy 3", "vacant"));
    world.match.Place(1, 7, 102);
    world.match.Settle();
    world.pilot.TapAt(head);
    EXPECT_THAT(log.Take(), ElementsAre("enemy 7", "unit 102"));
    world.pilot.TapAt({640, 700});
    EXPECT_THAT(log.Take(), ElementsAre("nothing"));
}

TEST(Boards, ARedrawReplacesThePreviousOccupantAndMarksTaunt) {
    WorldMatch world(Showing::WorldAlone);
    // The second unit takes the cell without the first being removed, so the picture and the taunt
    // mark must both come from the new one. Of the two, 103 has taunt and 102 has not.
    for (const int unitType : {102, 103}) {
        world.match.Place(1, 6, unitType);
        world.Board(world.match.Host(), 1).SyncAll();
        EXPECT_EQ(world.Unit(1, 6).Sprite(), UnitContent::GetSprite(unitType));
        EXPECT_EQ(world.Unit(1, 6).taunt, unitType == 103);
    }
    auto& board = world.Board(world.match.Host(), 1);
    // Cell 5 is next to the taunt on cell 6 and is therefore shown as protected.
    EXPECT_EQ(board.GetCellByDataIndex(5)->highlightColor, ToQt(*CellLook{.isProtected = true}.Highlight()));
    // The mask goes by data index while GetCell goes by place on the board. The enemy's columns
    // are mirrored, so data cell 0 is found at place 3, and place 0 stays unmarked.
    board.SetAttackTargetMask(CellSet().set(0));
    EXPECT_EQ(board.GetCell(3)->CurrentState(), CellState::AttackTarget);
    EXPECT_EQ(board.GetCell(0)->CurrentState(), CellState::None);
}

TEST(Boards, PollingRedrawsTheCellsThatChangedAndTheTauntLooksTheyCause) {
    WorldMatch world(Showing::WorldAlone, {.twoPeers = true});
    // The taunt on 6 protects 5, its neighbour; 9 is there to be changed without touching either.
    for (const auto& [cell, unitType] : {std::pair{6, 103}, {5, 102}, {9, 102}})
        world.match.Place(0, cell, unitType);
    world.match.Settle();
    TestPeer& guest = world.match.Guest();
    const BoardWorldCellView& guarded = *WorldMatch::Board(guest, 0).GetCellByDataIndex(5);
    const QColor protectedLook = ToQt(*CellLook{.isProtected = true}.Highlight());
    ASSERT_EQ(guarded.highlightColor, protectedLook);
    // Edits a copy of the whole cell and writes it to the host's match, so every field that the
    // edit leaves alone keeps its value. Settling lets the guest receive the change and draw it.
    const auto change = [&](int cell, auto edit) {
        BoardCell value = world.match.State().board[0][cell];
        edit(value);
        world.match.Host().Match()->boards.SetCell(0, cell, value);
        world.match.Settle();
    };

    // The numbers that playback left on a unit stay until the battle changes that unit's cell.
    UnitView& leftByPlayback = WorldMatch::Unit(guest, 0, 5);
    // These numbers differ from the match on purpose. If a change to cell 9 redrew the whole
    // board, they would be overwritten.
    leftByPlayback.UpdateStats({.attack = 9, .hp = 9}, false);
    change(9, [](BoardCell& cell) { cell.hp = 1; });
    EXPECT_EQ(WorldMatch::Unit(guest, 0, 9).DisplayedHp(), 1);
    EXPECT_EQ(leftByPlayback.DisplayedHp(), 9);

    // A flag alone is drawn as well: the taunt turns pale and protects its neighbour no longer.
    change(6, [](BoardCell& cell) { cell.flags |= CellFlags::Stealthed; });
    EXPECT_TRUE(WorldMatch::Unit(guest, 0, 6).IsStealthed());
    // Cell 5 itself has not changed in the match; its look has to follow from the change to cell
    // 6.
    EXPECT_NE(guarded.highlightColor, protectedLook);
}

TEST(Arena, StandsInTheCountryOfTheCampaignChapter) {
    // The campaign stage is set in the preparation step, so that it is known by the time the world
    // is built.
    const WorldMatch world(Showing::WorldAlone, {.prepare = [](TestPeer&) {
                               MatchContext::IsCampaignStage() = true;
                               MatchContext::CampaignStageId() = "ch2_s1";
                           }});
    const Element country = CampaignConfigSO::Shipped()->GetChapterByStage("ch2_s1")->element;
    // A chapter without an element would make the comparison below prove nothing.
    ASSERT_NE(country, Element::None);
    EXPECT_EQ(FromQt(FindComponent<BattleStage>()->region), EnumName(country));
}

// The arena's picture is taken again whenever the camera moves, and is kept only as large as its scenery.
TEST(Arena, KeepsItsPictureToTheBandThatItsSceneryTakesUpInBothPoses) {
    WorldMatch world(Showing::WorldAlone);
    world.pilot.Step();
    const auto* band = FindComponent<SceneryBand>();
    ASSERT_TRUE(band && band->scenery);
    const QRectF screen({}, world.screen.Window().size());
    auto& zoom = CameraZoomController::Instance();
    for (int pose = 0; pose < 2; ++pose) {
        SCOPED_TRACE(pose);
        // The band is measured again in each pose, since moving the camera changes where the
        // scenery falls on the screen.
        const QRectF shown = band->mapRectToScene(band->boundingRect());
        EXPECT_EQ(shown.width(), screen.width());
        if (pose == 0) {
            // In the first pose the picture must save more than 300 pixels of height over a full
            // screen. The combat pose carries no such demand, only that the scenery fits.
            EXPECT_GT(screen.height() - shown.height(), 300);
        }
        for (const QQuickItem* piece : band->scenery.Item()->childItems()) {
            // Each piece is cut to the screen first: what lies outside it need not be in the
            // picture, and a piece wholly outside leaves an empty rectangle.
            const QRectF covered = piece->mapRectToScene(piece->boundingRect()) & screen;
            EXPECT_TRUE(covered.isEmpty() || shown.contains(covered));
        }
        zoom.MoveTo(zoom.combatModeY, zoom.combatModeZ, zoom.combatModeRotX);
        world.pilot.Wait(0.5);
    }
}

// A window drawn by OpenGL draws the whole scene in each frame in which anything changed: at rest, the
// figures' breath, the mist of stealth, the braziers and the glow round the player's portrait all change
// together, on the steps of the ambient clock, and the frames between have nothing to draw.
TEST(RestingBattle, ChangesOnlyOnTheStepsOfTheAmbientClock) {
    WorldMatch world(Showing::BattleScene);
    world.FillBoards();
    // Lets the motion of the start die down, so that only the ambient motion is left.
    world.pilot.Wait(3);
    // Draws twice with a step between, because cached parts may appear one drawing late and would
    // count as changes in the first frame.
    world.screen.Draw();
    world.pilot.Step();
    world.screen.Draw();
    int steps = 0;
    int changes = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const double before = Time::AmbientNow();
        world.pilot.Step();
        // An exact comparison is right here: between its steps the ambient clock returns the very
        // same number.
        const bool stepped = Time::AmbientNow() != before;
        steps += stepped ? 1 : 0;
        if (world.screen.Changed()) {
            ++changes;
            EXPECT_TRUE(stepped) << "frame " << frame;
        }
        // Drawing ends each round, so that the next frame's check covers that frame alone.
        world.screen.Draw();
    }
    // 120 frames hold 40 steps, one in every three frames. The check after it guards against a
    // scene in which nothing moves at all.
    EXPECT_EQ(steps, 40);
    EXPECT_GT(changes, 0);
}

// Once nothing has been touched or moved for a while, the ambient motion slows to a stop and the battle has
// nothing left to draw; a touch sets it going again at once, from where it stood.
TEST(RestingBattle, DrawsNothingOnceAtRestUntilTouched) {
    WorldMatch world(Showing::BattleScene);
    world.FillBoards();
    const auto& clock = world.match.Host().runtime.clock;
    ASSERT_TRUE(world.pilot.WaitUntil([&] { return clock.AtRest(); }));
    // Clears away whatever was still waiting to be drawn when the clock came to rest.
    for (int frame = 0; frame < 2; ++frame) {
        world.pilot.Step();
        world.screen.Draw();
    }
    const double rested = Time::AmbientNow();
    for (int frame = 0; frame < 120; ++frame) {
        world.pilot.Step();
        EXPECT_FALSE(world.screen.Changed()) << "frame " << frame;
        world.screen.Draw();
    }
    // The clock has stopped completely and not merely slowed: 120 frames add nothing to it.
    EXPECT_EQ(Time::AmbientNow(), rested);

    // Moving the pointer is enough to count as a touch; nothing needs to be pressed.
    world.screen.Move({10, 10});
    int changes = 0;
    for (int frame = 0; frame < 6; ++frame) {
        world.pilot.Step();
        changes += world.screen.Changed() ? 1 : 0;
        world.screen.Draw();
    }
    EXPECT_GT(changes, 0);
    // Six frames make a tenth of a second, and the tolerance allows for about one step of the
    // clock. Had the clock jumped over the time spent at rest, it would be well outside.
    EXPECT_NEAR(Time::AmbientNow(), rested + 0.1, 0.051);
}

// The clips' preview is there to be watched: its figures go on breathing however long nobody touches it.
TEST(RestingBattle, ThePreviewOfTheClipsNeverComesToRest) {
    TestScreen test;
    test.Load("AnimationPreview");
    // A second longer than the wait and the slowing down together, by which time an ordinary scene
    // would be at rest.
    test.pilot.Wait(Clock::RestAfterSeconds + Clock::SettleSeconds + 1);
    EXPECT_FALSE(test.runtime.clock.AtRest());
}

TEST(CellLook, HighlightsGiveWayInOrder) {
    // Starts with every flag set, and the loop takes them away from the strongest down. At each
    // turn the look must equal that of the strongest remaining flag by itself, which proves the
    // order without naming a colour.
    CellLook look{.isSummonable = true,
                  .isAttackTarget = true,
                  .attackTargetUseHighlight = true,
                  .isSelected = true,
                  .selectedUseHighlight = true,
                  .isPattern = true,
                  .isBaseAttackable = true,
                  .isProtected = true};
    for (const auto flag :
         {&CellLook::isSelected, &CellLook::isPattern, &CellLook::isProtected, &CellLook::isAttackTarget,
          &CellLook::isBaseAttackable, &CellLook::isSummonable}) {
        // The two highlight switches stay on, because selection and attack target are compared
        // here by their highlights.
        CellLook alone{.attackTargetUseHighlight = true, .selectedUseHighlight = true};
        alone.*flag = true;
        EXPECT_EQ(look.Highlight(), alone.Highlight());
        // The arrow belongs to the base being attackable and shows only when no stronger flag is
        // left above it.
        EXPECT_EQ(look.ShowsArrow(), flag == &CellLook::isBaseAttackable);
        look.*flag = false;
    }
    EXPECT_FALSE(look.Highlight());
}

TEST(Effects, EveryClipDrawsWhereItIsPlayedAndEnds) {
    WorldMatch world(Showing::WorldAlone);
    const UnitView& unit = world.Unit(1, 7);
    world.pilot.Step();
    // The part of the window round the unit's feet: 60 to either side, 130 up and 30 down.
    const QRect around(unit.mapToScene({-60, -130}).toPoint(), unit.mapToScene({60, 30}).toPoint());
    world.screen.Draw(); // the cached scenery appears one drawing late
    const QImage empty = world.screen.Draw().copy(around);
    // Draws the window again and counts the pixels in that part that differ from the picture taken
    // before any clip.
    const auto changedPixels = [&] {
        const QImage now = world.screen.Draw().copy(around);
        int changed = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                changed += now.pixel(x, y) != empty.pixel(x, y);
        return changed;
    };
    // A mote may drift by.
    constexpr int Stray = 500;

    const auto& clips = BattleVFXManager::Instance().Clips().clips;
    const auto playOnce = [&](const std::string& name, const EffectClip& clip) {
        unit.PlayFX(&clip);
        // About a third of the way in, the clip should be well visible. The second wait brings the
        // total to 1.05 of its length, just past its end.
        world.pilot.Wait(clip.Length() * 0.35);
        EXPECT_GT(changedPixels(), Stray) << name;
        world.pilot.Wait(clip.Length() * 0.7);
        EXPECT_EQ(EffectPlayer::Instance().PlayingCount(), 0) << name;
    };
    for (const auto& [name, clip] : clips)
        playOnce(name, clip);
    // A clip that has ended gave its pictures back, and shows them again when it plays again.
    playOnce(clips.begin()->first, clips.begin()->second);
    // After the last clip the place must look as it did at the start, apart from what may drift
    // by.
    EXPECT_LT(changedPixels(), Stray);
    EXPECT_THAT(world.match.Host().runtime.errors, IsEmpty());
}

TEST(Effects, AnAreaCoversTheBoardsThatItsFilterNames) {
    WorldMatch world(Showing::WorldAlone);
    world.match.Place(1, 0, 102);
    world.match.Settle();
    using enum TargetFilter;
    // The filter picks whole boards of 12 cells, not their occupants: EnemyUnit plays on 11
    // although there is one unit. The cell with that unit is left out, so the counts are 12 - 1 =
    // 11, 12 on the own side and 24 - 1 = 23 for both. EnemyEmpty plays nothing.
    for (const auto& [filter, plays] :
         {std::pair{EnemyUnit, 11}, {AllyCell, 12}, {AnyUnit, 23}, {EnemyEmpty, 0}}) {
        BattleVFXManager::Instance().PlayFilteredAreaFX(0, filter, Element::Fire, true);
        EXPECT_EQ(EffectPlayer::Instance().PlayingCount(), plays) << EnumName(filter);
        // The clips of one filter must have ended before the next is counted.
        world.pilot.Wait(1);
    }
}

TEST(Effects, ACellShowsOneClipAtATimeAndTheNextStartsItAnew) {
    WorldMatch world(Showing::WorldAlone);
    const auto& clips = BattleVFXManager::Instance().Clips();
    const auto* cell = world.Board(world.match.Host(), 0).GetCell(4);
    cell->PlayCellFX(clips.Find("spellOnGround", Element::Fire));
    world.pilot.Wait(0.1);
    // Replaces the clip still running on cell 4. With the one on cell 5 that makes two, where a
    // clip added beside the first would make three.
    cell->PlayCellFX(clips.Find("spellOnGround", Element::Water));
    world.Board(world.match.Host(), 0).GetCell(5)->PlayCellFX(clips.Find("spellOnGround", Element::Water));
    EXPECT_EQ(EffectPlayer::Instance().PlayingCount(), 2);
    // Playing no clip is passed over and does not stop the one that is running.
    cell->PlayCellFX(nullptr);
    EXPECT_EQ(EffectPlayer::Instance().PlayingCount(), 2);
}

// On a cell's unit view, a clip replaces the one before; on an empty cell the clips stand side by side. A
// unit kept unseen until its entrance still shows a clip played on its cell.
TEST(Effects, ACellsClipPlaysOnItsUnitViewWhileThereIsOne) {
    WorldMatch world(Showing::WorldAlone);
    world.match.Place(0, 4, 102);
    world.match.Settle();
    auto& vfx = BattleVFXManager::Instance();
    const auto& player = EffectPlayer::Instance();
    const int warnings = std::ssize(world.match.Host().runtime.warnings);

    const struct {
        int cell;
        bool unseen;
        int onUnit, onPosition;
    } cases[] = {{4, false, 1, 1}, {4, true, 1, 1}, {5, false, 0, 2}};
    for (const auto& [cell, unseen, onUnit, onPosition] : cases) {
        if (unseen) world.Unit(0, cell).HideVisual();
        vfx.PlayFXOnCell(0, cell, "buff");
        vfx.PlayFXOnCell(0, cell, "buff");
        EXPECT_EQ(player.PlayingCount(), onUnit) << cell << unseen;
        // Lets the clips run out, so that the next count starts from none.
        world.pilot.Wait(2);
        vfx.PlayFXOnCellPosition(0, cell, "buff");
        vfx.PlayFXOnCellPosition(0, cell, "buff");
        EXPECT_EQ(player.PlayingCount(), onPosition) << cell << unseen;
        world.pilot.Wait(2);
    }
    vfx.PlayFXOnCell(0, 4, "no such clip");
    vfx.PlayFXOnCellPosition(0, 5, "no such clip");
    // Cells run from 0 to 11, so 12 is outside the board. Like an unknown clip name, it plays
    // nothing and adds no warning.
    vfx.PlayFXOnCellPosition(0, 12, "buff");
    EXPECT_EQ(player.PlayingCount(), 0);
    EXPECT_EQ(std::ssize(world.match.Host().runtime.warnings), warnings);
}

TEST(Effects, PlaysAtAPositionTakeObjectsFromAPoolThatGrowsOnlyWhenAllAreBusy) {
    WorldMatch world(Showing::WorldAlone);
    world.pilot.Step();
    auto& vfx = BattleVFXManager::Instance();
    // Finds the pool's objects by the start of their names; they are numbered from 0.
    const auto objects = [&] { return vfx.findChildren<QQuickItem*>(QRegularExpression("^CellFX_")); };
    ASSERT_EQ(objects().size(), 12);
    EXPECT_EQ(vfx.cellFxPoolSize, 12);

    for (const int round : {1, 2}) {
        // One more than the pool holds. The first round has to make a thirteenth object, named
        // CellFX_12; the second finds all 13 free again and must not make another.
        for (int play = 0; play < 13; ++play)
            vfx.PlayFXAtPosition({}, "buff");
        EXPECT_EQ(EffectPlayer::Instance().PlayingCount(), 13) << round;
        EXPECT_EQ(vfx.cellFxPoolSize, 13) << round;
        EXPECT_EQ(objects().size(), 13) << round;
        EXPECT_EQ(objects().last()->objectName(), "CellFX_12");
        world.pilot.Wait(2);
        EXPECT_EQ(EffectPlayer::Instance().PlayingCount(), 0) << round;
        // An object handed back to the pool is hidden until it is used again.
        EXPECT_TRUE(std::ranges::none_of(objects(), &QQuickItem::isVisible)) << round;
    }
}

TEST(BattleCamera, FollowsTheAttackerExceptWhileResolvingAndAlwaysComesToRest) {
    TestScreen test;
    // The state manager is placed along with the world because the camera takes its pose from the
    // state's selection and mode.
    test.LoadQml("import Tessivar.BattleViews; Item { BattleStateManager {} BattleWorld {} }");
    auto& input = BattleStateManager::Instance();
    auto& zoom = CameraZoomController::Instance();
    // Waits for any move or shake to end and then gives the position actually shown, shake
    // included.
    const auto settled = [&] {
        test.pilot.Wait(0.5);
        return zoom.mainCamera->View().position;
    };
    const Vec3 cardPose{0, zoom.cardModeY, zoom.cardModeZ}, combatPose{0, zoom.combatModeY, zoom.combatModeZ};

    input.SetTurn(true);
    EXPECT_EQ(settled(), cardPose);
    input.SelectAttacker(3);
    float deepest = 0;
    // The hits come 0.07 seconds apart, so each can begin before the last has faded. Their offsets
    // must not add up: the camera still has to settle on the combat pose.
    for (int hit = 0; hit < 3; ++hit) {
        zoom.ShakeOnBaseHit();
        test.pilot.Wait(0.07);
        deepest = std::max(deepest, std::abs(zoom.mainCamera->ShakeOffset().get().z));
    }
    // A hit shakes the camera to and fro as well as sideways and up.
    EXPECT_GT(deepest, 0.01f);
    EXPECT_LT((settled() - combatPose).Length(), 1e-4f);
    input.BeginResolving();
    // Goes to the selection directly, because the state manager refuses an attacker while it is
    // resolving. So there is an attacker, and yet the camera must stay in the card pose.
    input.Selection().SelectAttacker(3);
    EXPECT_LT((settled() - cardPose).Length(), 1e-4f);

    // No two hits shake it alike.
    const auto shakenBy = [&] {
        zoom.ShakeOnBaseHit();
        test.pilot.Wait(0.06);
        const Vec3 offset = zoom.mainCamera->ShakeOffset().get();
        // Lets this shake fade out completely, so that the next offset belongs to the next hit
        // alone.
        test.pilot.Wait(0.5);
        return offset;
    };
    // Which of the two calls runs first is left open by the language, but the length of the
    // difference is the same either way.
    EXPECT_GT((shakenBy() - shakenBy()).Length(), 0.01f);
    // Exactly zero, not nearly: a remainder after each hit would slowly move the camera away.
    EXPECT_EQ(zoom.mainCamera->ShakeOffset().get(), Vec3{});
}

} // namespace
} // namespace tessivar
