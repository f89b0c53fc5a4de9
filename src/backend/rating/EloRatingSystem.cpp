/*
 * Computes rating changes from match results, splits a rating into tier and division for display,
 * and sizes the window in which opponents are accepted. The functions hold no state of their own:
 * a rating goes in, and a number, rank or name comes out. `GetDetailedRank` is the centre of the
 * display side, since names, order and progress are worked out from the `RankInfo` it returns. A
 * coarser `Rank` with its own name table stands beside it, so one rating can carry different names
 * in the two schemes.
 */
#include "backend/rating/EloRatingSystem.h"

#include "content/text/Loc.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessivar {
namespace {

using Elo = EloRatingSystem;

constexpr int DivisionsPerTier = Elo::TierWidth / Elo::DivisionWidth;
constexpr float RatingScale = 400.f; // a lead of this many points means odds of ten to one

struct Names {
    const char* english;
    const char* key;
    const char* abbreviated = "";
};

// The null key makes `Localized` fall back to the English text instead of looking up a
// translation.
constexpr Names UnknownNames{"???", nullptr, "??"};

// Indexed by the numeric value of `Tier`, so the rows must keep the order of that enum.
constexpr std::array<Names, Elo::TierCount> TierNames{{
    {"Bronze", "rank.bronze", "Brnz"},
    {"Silver", "rank.silver", "Slvr"},
    {"Gold", "rank.gold", "Gold"},
    {"Diamond", "rank.diamond", "Dia"},
    {"Elite", "rank.elite", "Elite"},
}};

constexpr std::array<Names, 6> RankNames{{
    {"Bronze", "rank.bronze"},
    {"Silver", "rank.silver"},
    {"Gold", "rank.gold"},
    {"Platinum", "rank.platinum"},
    {"Diamond", "rank.diamond"},
    {"Master", "rank.master"},
}};

// A negative value turns into a huge index in the cast, so the single comparison catches values
// off either end.
template <typename Entry, std::size_t Size, typename Enum>
Entry Lookup(const std::array<Entry, Size>& table, Enum value, Entry fallback) {
    const auto index = static_cast<std::size_t>(value);
    return index < Size ? table[index] : fallback;
}

std::string Localized(const Names& names) {
    return names.key ? Loc::Get(names.key) : names.english;
}

std::string WithDivision(const std::string& tierName, const Elo::RankInfo& rank) {
    return rank.HasDivision() ? tierName + ' ' + Elo::DivisionToRoman(rank.division) : tierName;
}

// The lowest rating of a division. Divisions count down as ratings rise, so Gold II lies two tiers
// and two divisions above zero. Elite has no division, and callers sort it out first.
int DivisionFloor(const Elo::RankInfo& rank) {
    return static_cast<int>(rank.tier) * Elo::TierWidth +
           (DivisionsPerTier - static_cast<int>(rank.division)) * Elo::DivisionWidth;
}

} // namespace

// Bronze IV is 1 and Diamond I is 16; Elite starts at 17 and rises with every point.
int EloRatingSystem::RankInfo::OrderValue() const {
    // Gold II has 8 divisions in the tiers below and 2 in its own, so its value is 1 + 8 + 2 = 11.
    const int divisionsBelow = static_cast<int>(tier) * DivisionsPerTier;
    return 1 + divisionsBelow +
           (IsElite() ? rating - EliteFloor : DivisionsPerTier - static_cast<int>(division));
}

std::string EloRatingSystem::RankInfo::DisplayNameEN() const {
    return WithDivision(GetTierNameEN(tier), *this);
}

std::string EloRatingSystem::RankInfo::DisplayNameKR() const {
    return WithDivision(GetTierNameKR(tier), *this);
}

std::string EloRatingSystem::RankInfo::ShortName() const {
    return WithDivision(GetTierShortEN(tier), *this);
}

float EloRatingSystem::RankInfo::DivisionProgress() const {
    return IsElite()
               ? 1.f
               : std::clamp(static_cast<float>(rating - DivisionFloor(*this)) / DivisionWidth, 0.f, 1.f);
}

int EloRatingSystem::RankInfo::RatingToNextDivision() const {
    // Counts to the floor of the next division, so a rating exactly on its own floor still has a
    // full division width to go.
    return IsElite() ? 0 : std::max(0, DivisionFloor(*this) + DivisionWidth - rating);
}

std::string EloRatingSystem::RankInfo::ToString() const {
    return DisplayNameEN() + " (" + std::to_string(rating) + ')';
}

float EloRatingSystem::GetExpectedScore(int myRating, int opponentRating) {
    // Equal ratings give 0.5. An opponent 400 points stronger gives 1 / (1 + 10), about 0.09, and
    // one 400 points weaker about 0.91.
    const float deficit = static_cast<float>(opponentRating) - static_cast<float>(myRating);
    return 1.f / (1.f + std::pow(10.f, deficit / RatingScale));
}

int EloRatingSystem::GetKFactor(int rating, int gamesPlayed) {
    // Few games played outweigh the rating, so a new player with a high rating still gets the
    // factor for newcomers.
    if (gamesPlayed < NewPlayerThreshold) return KFactorNew;
    return rating < HighRatingThreshold ? KFactorNormal : KFactorHigh;
}

// Single precision and halves to even are deliberate: stored ratings were all computed that way.
int EloRatingSystem::CalculateNewRating(int myRating, int opponentRating, bool won, int totalGames) {
    // Positive after a win and negative after a loss. With a factor of 32 and equal ratings, a win
    // is a surprise of 0.5 and moves 1000 to 1016.
    const float surprise = (won ? 1.f : 0.f) - GetExpectedScore(myRating, opponentRating);
    const float change = static_cast<float>(GetKFactor(myRating, totalGames)) * surprise;
    const double rounded = std::nearbyint(static_cast<double>(static_cast<float>(myRating) + change));
    const int rating = static_cast<int>(std::clamp<double>(rounded, MinRating, MaxRating));
    // Below the silver floor a loss costs nothing. From the floor upwards it counts in full, so a
    // player can drop out of silver.
    return myRating < SilverFloor ? std::max(rating, myRating) : rating;
}

int EloRatingSystem::GetRatingChange(int myRating, int opponentRating, bool won, int totalGames) {
    return CalculateNewRating(myRating, opponentRating, won, totalGames) - myRating;
}

EloRatingSystem::RankInfo EloRatingSystem::GetDetailedRank(int rating) {
    const int clamped = std::clamp(rating, MinRating, MaxRating);
    if (clamped >= EliteFloor) return {Tier::Elite, Division::None, clamped};
    // Counts whole divisions above the tier's floor, from 0 to 3. Subtracting from four turns 0
    // into IV and 3 into I.
    const int divisionsClimbed = clamped % TierWidth / DivisionWidth;
    return {static_cast<Tier>(clamped / TierWidth),
            static_cast<Division>(DivisionsPerTier - divisionsClimbed), clamped};
}

std::string EloRatingSystem::GetDetailedRankName(int rating) {
    return GetDetailedRank(rating).DisplayNameEN();
}

std::string EloRatingSystem::GetRankName(int rating) {
    return GetDetailedRank(rating).DisplayNameKR();
}

bool EloRatingSystem::DidRankChange(int oldRating, int newRating) {
    return GetDetailedRank(oldRating) != GetDetailedRank(newRating);
}

bool EloRatingSystem::DidTierChange(int oldRating, int newRating) {
    return GetDetailedRank(oldRating).tier != GetDetailedRank(newRating).tier;
}

std::string EloRatingSystem::GetTierNameEN(Tier tier) {
    return Lookup(TierNames, tier, UnknownNames).english;
}

std::string EloRatingSystem::GetTierShortEN(Tier tier) {
    return Lookup(TierNames, tier, UnknownNames).abbreviated;
}

std::string EloRatingSystem::GetTierNameKR(Tier tier) {
    return Localized(Lookup(TierNames, tier, UnknownNames));
}

std::string EloRatingSystem::DivisionToRoman(Division division) {
    // Position 0 belongs to `Division::None`, so a rank without a division yields an empty text.
    return Lookup(std::array{"", "I", "II", "III", "IV"}, division, "");
}

EloRatingSystem::Rank EloRatingSystem::GetRank(int rating) {
    // Uses the same tier width as `GetDetailedRank` but other names: the fourth band is Platinum
    // here and Diamond there. Ratings beyond the last band stay at Master.
    return static_cast<Rank>(std::clamp(rating / TierWidth, 0, static_cast<int>(Rank::Master)));
}

std::string EloRatingSystem::GetRankName(Rank rank) {
    return Localized(Lookup(RankNames, rank, UnknownNames));
}

std::string EloRatingSystem::GetRankNameEN(Rank rank) {
    return Lookup(RankNames, rank, UnknownNames).english;
}

EloRatingSystem::RatingRange EloRatingSystem::GetMatchRange(int rating, float waitSeconds, int baseRange,
                                                            int expansion, float intervalSeconds,
                                                            int maxRange) {
    // Only full intervals widen the window, and an interval of zero or less never does, which also
    // avoids dividing by zero.
    const int steps = intervalSeconds > 0.f ? static_cast<int>(std::floor(waitSeconds / intervalSeconds)) : 0;
    const int range = std::min(baseRange + expansion * steps, maxRange);
    // The window is cut at the rating limits, so near either end it reaches less far on that side.
    return {std::max(MinRating, rating - range), std::min(MaxRating, rating + range)};
}

// Only the first player's wait widens the window, so swapping the players can change the answer.
// After 47 seconds three intervals have passed and the range is 100 + 3 × 50 = 250; the cap of 500
// is reached at 120 seconds.
bool EloRatingSystem::IsInMatchRange(int ratingA, int ratingB, float waitSecondsOfA) {
    constexpr int BaseRange = 100;
    constexpr int Expansion = 50;
    constexpr float IntervalSeconds = 15.f;
    constexpr int MaxRange = 500;
    return GetMatchRange(ratingA, waitSecondsOfA, BaseRange, Expansion, IntervalSeconds, MaxRange)
        .Contains(ratingB);
}

} // namespace tessivar
