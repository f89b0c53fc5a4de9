/*
 * Pins the arithmetic of EloRatingSystem with worked tables: rating changes, rank borders, rank
 * order and hashing, and the matchmaking window. The tests call static functions and build no
 * fixture, so a case is just its arguments and the expected value.
 */
#include "backend/rating/EloRatingSystem.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

using Elo = EloRatingSystem;

TEST(Rating, MovesByTheKFactorAndStaysWithinItsFloorAndCeiling) {
    // Between equal ratings a game moves half of K: 400 loses 20 at 29 games but 16 at 30 (K 40,
    // then 32), and 2400 wins 12 (K 24). A loss at 399 costs nothing.
    const struct {
        int mine, theirs;
        bool won;
        int games, expected;
    } cases[] = {
        {0, 0, true, 0, 20},          {0, 0, false, 0, 0},           {399, 399, false, 50, 399},
        {400, 400, false, 30, 384},   {400, 400, false, 29, 380},    {1000, 1000, true, 50, 1016},
        {1500, 1700, true, 40, 1524}, {1000, 1400, false, 10, 996},  {2399, 2399, true, 100, 2415},
        {2400, 2400, true, 99, 2412}, {2990, 3000, true, 100, 3000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Elo::CalculateNewRating(c.mine, c.theirs, c.won, c.games), c.expected)
            << c.mine << " v " << c.theirs;
}

TEST(Rating, RanksChangeAtTheirBorders) {
    // Ratings are clamped to 0..3000 first; divisions are 100 wide, four to a tier, until Elite at
    // 1600.
    const std::pair<int, const char*> cases[] = {
        {-50, "Bronze IV (0)"},     {99, "Bronze IV (99)"},   {100, "Bronze III (100)"},
        {399, "Bronze I (399)"},    {400, "Silver IV (400)"}, {1000, "Gold II (1000)"},
        {1599, "Diamond I (1599)"}, {1600, "Elite (1600)"},   {3500, "Elite (3000)"},
    };
    for (const auto& [rating, text] : cases)
        EXPECT_EQ(Elo::GetDetailedRank(rating).ToString(), text);

    EXPECT_FALSE(Elo::DidRankChange(350, 399));
    EXPECT_TRUE(Elo::DidRankChange(299, 300));
    EXPECT_FALSE(Elo::DidTierChange(299, 300));
    EXPECT_TRUE(Elo::DidTierChange(399, 400));
    EXPECT_FLOAT_EQ(Elo::GetDetailedRank(550).DivisionProgress(), 0.5f);
    EXPECT_EQ(Elo::GetDetailedRank(570).RatingToNextDivision(), 30);
    // GetRank has its own borders: GetDetailedRank already gives Elite at 1600.
    EXPECT_EQ(Elo::GetRank(1999), Elo::Rank::Diamond);
}

TEST(Rating, EliteRanksAreEqualYetOrderedByRating) {
    EXPECT_EQ(Elo::GetDetailedRank(0).OrderValue(), 1);
    EXPECT_EQ(Elo::GetDetailedRank(1599).OrderValue(), 16);
    EXPECT_EQ(Elo::GetDetailedRank(1600).OrderValue(), 17);
    EXPECT_TRUE(Elo::GetDetailedRank(1700) == Elo::GetDetailedRank(1650));
    EXPECT_TRUE(Elo::GetDetailedRank(1700) > Elo::GetDetailedRank(1650));
    EXPECT_FALSE(Elo::GetDetailedRank(1050) > Elo::GetDetailedRank(1000));
    const std::hash<Elo::RankInfo> hash;
    // Ranks that compare equal must hash alike, or unordered containers would treat them as
    // different keys.
    EXPECT_EQ(hash(Elo::GetDetailedRank(1700)), hash(Elo::GetDetailedRank(1650)));
    EXPECT_NE(hash(Elo::GetDetailedRank(1050)), hash(Elo::GetDetailedRank(1250)));
}

TEST(Rating, TheWindowWidensByWholeIntervalsUpToItsLimits) {
    // A wait of 25 holds two whole intervals of 10, so the reach is 300 + 2 * 100 = 500 each way.
    EXPECT_EQ(Elo::GetMatchRange(1000, 25, 300, 100, 10, 2000), (Elo::RatingRange{500, 1500}));
    EXPECT_EQ(Elo::GetMatchRange(100, 0, 300, 100, 10, 2000), (Elo::RatingRange{0, 400}));
    EXPECT_EQ(Elo::GetMatchRange(2900, 999, 300, 100, 10, 600), (Elo::RatingRange{2300, 3000}));
}

} // namespace
} // namespace tessivar
