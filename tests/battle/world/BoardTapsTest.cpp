/*
 * Taps on the world's boards and records, in order, what the selection manager reports, to pin
 * down when a tap reaches a cell at all. The fixture builds the world before it takes the
 * manager's instance, and steps one frame before it subscribes. Every report goes into one list,
 * so a tap that reports twice or in the wrong order is caught too.
 */
#include <gmock/gmock.h>

#include <QMouseEvent>

#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardWorldCellView.h"
#include "platform/runtime/SceneManager.h"
#include "support/world/WorldMatch.h"
#include "ui/camera/Camera.h"

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes every press on it, as a button does.
class Control : public QQuickItem {
public:
    explicit Control(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

    int presses = 0;

private:
    void mousePressEvent(QMouseEvent* event) override {
        // An accepted press goes no further to the items beneath, which is what makes this item
        // stand for a button.
        event->accept();
        ++presses;
    }
};

// The world of a battle, with what its board taps tell.
struct BoardTaps : testing::Test, Owner {
    void SetUp() override {
        world.pilot.Step();
        taps.OnLocalCellClicked.Subscribe(*this, [this](int index, auto*) { Add("local {0}", index); });
        taps.OnEnemyCellClicked.Subscribe(*this, [this](int index, auto*) { Add("enemy {0}", index); });
        taps.OnEmptyCellClicked.Subscribe(*this, [this] { events.emplace_back("vacant"); });
        taps.OnEmptyClicked.Subscribe(*this, [this] { events.emplace_back("nothing"); });
    }
    void Add(std::string_view pattern, int index) { events.push_back(Format(pattern, index)); }

    WorldMatch world{Showing::WorldAlone};
    BoardSelectionManager& taps = BoardSelectionManager::Instance();
    std::vector<std::string> events;
};

TEST_F(BoardTaps, APressThatAControlTakesReachesTheBoardsOnlyWhenThatIsAskedFor) {
    const QQuickItem& cell = world.pilot.Expect("board.local.5");
    const QPointF place = cell.mapToScene(cell.boundingRect().center());
    Control control(world.screen.Window().contentItem());
    control.setSize({40, 40});
    // The control is 40 wide and high and centred on the cell, so it covers 20 on each side of the
    // middle.
    control.setPosition(place - QPointF(20, 20));

    world.pilot.TapAt(place);
    world.pilot.Step();
    EXPECT_EQ(control.presses, 1);
    EXPECT_THAT(events, IsEmpty());
    // Besides raising no event, the tap must not be remembered as a click on the cell.
    EXPECT_EQ(taps.LastClickedLocalIndex(), -1);

    // Now both get the press: the control counts it and the cell is reported. The cell holds no
    // unit, hence "vacant" after it.
    taps.ignoreUIClicks = false;
    world.pilot.TapAt(place);
    world.pilot.Step();
    EXPECT_EQ(control.presses, 2);
    EXPECT_THAT(events, ElementsAre("local 5", "vacant"));

    // Beside the control the boards take the press themselves, once.
    events.clear();
    // 25 below the middle is 5 beyond the control's edge; the assertion makes sure that it is
    // still the same cell.
    const QPointF beside = place + QPointF(0, 25);
    ASSERT_EQ(BoardSelectionManager::CellAt(beside), &cell);
    world.pilot.TapAt(beside);
    world.pilot.Step();
    EXPECT_EQ(control.presses, 2);
    EXPECT_THAT(events, ElementsAre("local 5", "vacant"));
}

// The cells of both boards lie well within the default reach.
TEST_F(BoardTaps, ACellOutOfTheCamerasReachIsAMiss) {
    const auto& cell = dynamic_cast<const BoardWorldCellView&>(world.pilot.Expect("board.enemy.2"));
    const float distance = (cell.WorldPosition() - FindComponent<Camera>()->Position().get()).Length();
    ASSERT_LT(distance, taps.raycastMaxDistance);
    // Half a unit short of the cell and then half a unit past it, so that only the reach can
    // decide between a miss and a hit.
    taps.raycastMaxDistance = distance - 0.5f;
    world.pilot.Tap("board.enemy.2");
    taps.raycastMaxDistance = distance + 0.5f;
    world.pilot.Tap("board.enemy.2");
    EXPECT_THAT(events, ElementsAre("nothing", "enemy 2", "vacant"));
}

} // namespace
} // namespace tessivar
