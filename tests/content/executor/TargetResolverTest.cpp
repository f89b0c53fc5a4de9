/*
 * Checks TargetResolver without a game: occupancy comes from a function, and the answers are lists
 * of side and cell. GetSelectableCells and HasSelectableTargets tell what a player may click,
 * while ResolveTargets tells what an effect would then touch and can mark it in a mask for the
 * board. The expected lists are ordered, and a base appears as cell -1 of its side. The last test
 * checks the display names of filters and modes against the loaded texts.
 */
#include "content/executor/TargetResolver.h"

#include "content/text/LocaleManager.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

#include <array>

namespace tessivar {
namespace {

using Filter = TargetFilter;
using Mode = TargetingMode;

// Side 1 casts, on boards of one row of three. Its own row is full; the enemy holds cell 1.
bool IsOccupied(int side, int cell) {
    return side == 1 || cell == 1;
}

// None is possible with an empty list, because an effect that needs no pick is not held up by the
// lack of one. AllyEmpty is impossible, as the caster's row is full. AnyUnit goes cell by cell
// with the caster's side first, which gives {1, 1} before {0, 1}.
TEST(TargetResolverTest, ListsWhatAPlayerMayPick) {
    const struct {
        Filter filter;
        bool possible;
        TargetPositions cells;
    } cases[] = {
        {Filter::None, true, {}},
        {Filter::EnemyUnit, true, {{0, 1}}},
        {Filter::AnyUnit, true, {{1, 0}, {1, 1}, {0, 1}, {1, 2}}},
        {Filter::EnemyUnitOrBase, false, {}},
        {Filter::AllyEmpty, false, {}},
        {Filter::EnemyEmpty, true, {{0, 0}, {0, 2}}},
        {Filter::EnemyCell, true, {{0, 0}, {0, 1}, {0, 2}}},
        {Filter::AllyBase, true, {{1, -1}}},
        {Filter::EnemyBase, true, {{0, -1}}},
    };
    // Shared by the rows, so each call must replace the old content; appending would leave five
    // entries instead of four for AnyUnit.
    TargetPositions cells;
    for (const auto& test : cases) {
        TargetResolver::GetSelectableCells(test.filter, 1, 3, IsOccupied, cells);
        EXPECT_EQ(cells, test.cells) << EnumName(test.filter);
        EXPECT_EQ(TargetResolver::HasSelectableTargets(test.filter, 1, 3, IsOccupied), test.possible)
            << EnumName(test.filter);
    }
}

// LineH3 around cell 2 would cover 1 to 3, and 3 is off the board, so 1 and 2 remain. Under All,
// Single does not narrow the list and the whole row comes back. Random lists the candidate, the
// enemy in cell 1. A selected cell of 3 lies outside the row and gives nothing, and so does the
// mode None, even with a filter and a cell.
TEST(TargetResolverTest, ListsWhatAnEffectWouldAffect) {
    const TestRuntime runtime;
    const struct {
        Mode mode;
        Filter filter;
        PatternId pattern;
        int selectedCell;
        TargetPositions cells;
    } cases[] = {
        {Mode::Select, Filter::AnyUnit, PatternId::Row, 0, {{0, 1}}},
        {Mode::Select, Filter::EnemyCell, PatternId::LineH3, 0, {{0, 0}, {0, 1}}},
        {Mode::Select, Filter::EnemyUnitOrBase, PatternId::Single, 2, {{1, 2}}},
        {Mode::Select, Filter::EnemyCell, PatternId::Row, 3, {}},
        {Mode::All, Filter::AllyUnit, PatternId::LineH3, 2, {{1, 1}, {1, 2}}},
        {Mode::All, Filter::AllyUnit, PatternId::Single, 2, {{1, 0}, {1, 1}, {1, 2}}},
        {Mode::All, Filter::EnemyBase, PatternId::Row, -1, {{0, -1}}},
        {Mode::All, Filter::EnemyEmpty, PatternId::Single, -1, {}},
        {Mode::Random, Filter::EnemyUnit, PatternId::Single, -1, {{0, 1}}},
        {Mode::Random, Filter::EnemyEmpty, PatternId::Single, -1, {}},
        {Mode::Self, Filter::None, PatternId::Single, -1, {{1, -1}}},
        {Mode::None, Filter::EnemyUnit, PatternId::Single, 1, {}},
    };
    TargetPositions cells;
    for (const auto& test : cases) {
        const CardEffectEntry effect{EffectType::Damage, 1, 0, test.mode, test.filter, test.pattern};
        // The caster is side 1, the 0 after the selected cell is the other side, and 3 and 1
        // describe the single row of three.
        TargetResolver::ResolveTargets(effect, 1, test.selectedCell, 0, 3, 1, IsOccupied, cells);
        EXPECT_EQ(cells, test.cells) << "case " << &test - cases;
    }
}

TEST(TargetResolverTest, MarksThePatternInAMaskThatCoversTheBoard) {
    const TestRuntime runtime;
    const CardEffectEntry effect{EffectType::Damage, 1, 0, Mode::Select, Filter::EnemyCell,
                                 PatternId::LineH3};
    TargetPositions cells;
    // One flag per cell of the board. LineH3 around cell 0 marks 0 and 1, its left end being off
    // the board.
    std::array<bool, 3> mask{};
    TargetResolver::ResolveTargets(effect, 1, 0, 0, 3, 1, IsOccupied, cells, mask);
    EXPECT_THAT(mask, testing::ElementsAre(true, true, false));

    // Two flags cannot cover three cells. The mask then stays untouched as a whole, even for cell
    // 1, which would fit, while the list of cells is still filled.
    std::array<bool, 2> tooShort{};
    TargetResolver::ResolveTargets(effect, 1, 2, 0, 3, 1, IsOccupied, cells, tooShort);
    EXPECT_EQ(cells, (TargetPositions{{0, 1}, {0, 2}}));
    EXPECT_THAT(tooShort, testing::Each(false));
}

TEST(TargetResolverTest, EveryFilterAndModeHasAName) {
    TestRuntime runtime;
    // Has to exist before the names are asked for, since it supplies the texts and records the
    // keys it cannot find.
    const auto& locale = runtime.scenes.Persistent().Add<LocaleManager>();
    for (const auto filter : EnumValues<Filter>())
        EXPECT_NE(TargetResolver::GetFilterDisplayName(filter), "");
    // Compared with the enum's own name, so a mode whose name was never given a text fails here.
    for (const auto mode : EnumValues<Mode>())
        EXPECT_NE(TargetResolver::GetModeDisplayName(mode), EnumName(mode));
    // Read after both loops, when the names have been looked up.
    EXPECT_THAT(locale.MissingKeys(), testing::IsEmpty());
}

} // namespace
} // namespace tessivar
