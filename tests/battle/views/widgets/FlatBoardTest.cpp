/*
 * Drives two flat boards with taps and changed cells, and checks the selection they hold and what
 * their cells show. The fixture's members are built in the order written, so both boards are on
 * the screen before the battle starts. The tests write straight into the match's cells and then
 * step a frame, after which the boards show the change.
 */
#include "WidgetTest.h"
#include "battle/views/flatboard/BoardView.h"
#include "net/BattleMatch.h"
#include "support/ui/Visibility.h"

namespace tessivar {
namespace {

struct FlatBoard : WidgetTest {
    // The boards are written right to left: their places decide which is whose.
    BoardView& right = Place<BoardView>("FlatBoard { objectName: 'right'; x: 1000 } "
                                        "FlatBoard { objectName: 'left' } BoardViewBinder {}");
    BoardView& left = *runtime.scenes.Active().FindAll<BoardView>().at(1);
    BattleNetGameManager& manager = StartBattle();

    // What the cell's label shows.
    std::string CellText(std::string_view name) { return tessivar::TextOf(pilot.Expect(name)); }
};

TEST_F(FlatBoard, ShowsTheOpponentTurnedRoundAndTakesNoTapsThere) {
    // The opponent's board is turned by half a turn, so data cell 0 shows as cell 11, the last of
    // 12. The label puts hp before atk: 5/3.
    manager.Match().boards.SetCell(1, 0, {.unitType = 2, .owner = 1, .hp = 5, .atk = 3});
    pilot.Step();
    EXPECT_EQ(CellText("right.Cell_11"), "T\n5/3");
    pilot.Tap("right.Cell_05");
    EXPECT_EQ(right.SelectedDisplayIndex(), -1);
}

TEST_F(FlatBoard, ASelectionEndsWithASecondTapOrWhenAUnitArrives) {
    // The tap on 6 moves the selection from 5, the second tap on 6 ends it (-1), and 7 is left
    // selected for the unit to arrive on.
    for (const auto& [cell, selected] : {std::pair{"05", 5}, {"06", 6}, {"06", -1}, {"07", 7}}) {
        const auto name = std::string("left.Cell_") + cell;
        pilot.Tap(name);
        EXPECT_EQ(left.SelectedDataIndex(), selected);
        EXPECT_EQ(std::ranges::count(ShownItems(pilot.Expect(name)), QString("selectionOverlay"),
                                     &QObject::objectName),
                  selected < 0 ? 0 : 1)
            << cell;
    }
    manager.Match().boards.SetCell(0, 7, {.unitType = 1, .hp = 2, .atk = 1});
    pilot.Step();
    EXPECT_EQ(left.SelectedDataIndex(), -1);
    EXPECT_EQ(CellText("left.Cell_07"), "S\n2/1");
    // The front column, next to the middle, is lit a little, no channel beyond full.
    const auto shown = ShownItems(pilot.Expect("left.Cell_07"));
    const auto image = std::ranges::find(shown, QString("image"), &QObject::objectName);
    ASSERT_NE(image, shown.end());
    const auto colour = (*image)->property("color").value<QColor>();
    EXPECT_EQ(colour, QColor::fromRgbF(0.3f, 0.65f, 1, 0.95f));
}

} // namespace
} // namespace tessivar
