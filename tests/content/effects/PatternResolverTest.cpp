/*
 * Pins down which board cells a pattern covers and how a pattern is read from records of differing
 * shape. The board is 4 wide and 3 high, with cells numbered row by row from 0 to 11, so cell 5 is
 * column 1 of row 1. Shapes are checked both as a filled mask and as a count, and the two must
 * agree.
 */
#include "content/effects/PatternResolver.h"

#include "content/effects/EffectPresets.h"
#include "platform/runtime/Enum.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessivar {
namespace {

TEST(PatternResolver, MarksTheShapeAndDropsWhatLiesBeyondAnEdge) {
    using enum PatternId;
    // LineH3 around cell 3 drops its right end instead of wrapping to cell 4 in the next row.
    // Square2x2 grows right and down from its origin. The unlisted pattern 7 acts like Single, and
    // an origin off the board marks nothing, even for All.
    const struct {
        PatternId pattern;
        int origin;
        std::vector<int> cells;
    } cases[] = {
        {Single, 5, {5}},
        {LineH3, 3, {2, 3}},
        {LineV3, 5, {1, 5, 9}},
        {Plus, 0, {0, 1, 4}},
        {X, 5, {0, 2, 5, 8, 10}},
        {L_UR, 5, {1, 5, 6}},
        {L_UL, 5, {1, 4, 5}},
        {L_DR, 5, {5, 6, 9}},
        {L_DL, 5, {4, 5, 9}},
        {Square2x2, 5, {5, 6, 9, 10}},
        {Square2x2, 3, {3, 7}},
        {Square3x3, 5, {0, 1, 2, 4, 5, 6, 8, 9, 10}},
        {Row, 6, {4, 5, 6, 7}},
        {Column, 6, {2, 6, 10}},
        {Adjacent4, 5, {1, 4, 6, 9}},
        {Diagonal4, 5, {0, 2, 8, 10}},
        {All, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {AllExceptOrigin, 5, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {static_cast<PatternId>(7), 5, {5}},
        {All, -1, {}},
        {All, 12, {}},
    };
    for (const auto& [pattern, origin, cells] : cases) {
        std::array<bool, 12> mask, expected{};
        // Starting from all true proves that FillMask also clears the cells outside the shape.
        mask.fill(true);
        for (const int cell : cells)
            expected[cell] = true;

        PatternResolver::FillMask(origin, pattern, 4, 3, mask);
        EXPECT_EQ(mask, expected) << EnumName(pattern) << " at " << origin;
        EXPECT_EQ(PatternResolver::GetAffectedCount(origin, pattern, 4, 3), std::ssize(cells));
    }
}

TEST(PatternResolver, StaysInsideAShortMask) {
    std::array<bool, 12> mask{};
    // All would mark twelve cells, but the span ends after five, and nothing past its end may be
    // written.
    PatternResolver::FillMask(0, PatternId::All, 4, 3, std::span(mask).first(5));
    EXPECT_EQ(std::ranges::count(mask, true), 5);
}

TEST(PatternResolver, ReadsThePatternOfAnyRecord) {
    // Small fits into a byte and Large does not, which decides whether the enum's value is
    // accepted.
    enum class Wide : int { Small = 22, Large = 300 };
    const auto effect = EffectPresets::DamageSelect(1, PatternId::Row);
    const struct {
        int Pattern() const { return -4; }
    } clampedAccessor;
    const struct { std::uint8_t pattern = 23; } byte;
    // Plain integers are clamped to a byte, so 300 gives 255, and the -4 above ends as Single.
    const struct { int pattern = 300; } clamped;
    const struct { Wide pattern = Wide::Small; } fittingEnum;
    // An enum value that does not fit ends the search: the fallback is returned and Pattern() is
    // not used.
    const struct {
        Wide pattern = Wide::Large;
        PatternId Pattern() const { return PatternId::Plus; }
    } unfitEnum;
    // Text is no pattern, so here the search does move on to the accessor, as it does for an empty
    // optional.
    const struct {
        std::string pattern = "Row";
        PatternId Pattern() const { return PatternId::Plus; }
    } textThenAccessor;
    const struct {
        bool pattern = true;
        long long Pattern() const { return 3; }
    } neitherFits;
    const struct {
        std::optional<PatternId> pattern;
        std::optional<PatternId> Pattern() const { return PatternId::Column; }
    } emptyThenAccessor;
    const struct { std::string pattern = "Row"; } text;

    using enum PatternId;
    // None of the records holds X, so wherever X comes back it is the fallback.
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&effect, X), Row);
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&clampedAccessor, X), Single);
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&byte, X), Column);
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&clamped, X), static_cast<PatternId>(255));
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&fittingEnum, X), Row);
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&unfitEnum, X), X);
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&textThenAccessor, X), Plus);
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&neitherFits, X), X);
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&emptyThenAccessor, X), Column);
    EXPECT_EQ(PatternResolver::GetPatternFromDef(&text, X), X);
    // A null pointer carries no record type, so the type has to be spelled out.
    EXPECT_EQ(PatternResolver::GetPatternFromDef<decltype(text)>(nullptr, X), X);
}

} // namespace
} // namespace tessivar
