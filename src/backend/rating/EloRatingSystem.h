#pragma once

#include <compare>
#include <functional>
#include <string>

namespace tessivar {

// The rating update after a PvP match, the ranks shown to players and the matchmaking window. Holds no
// state.
class EloRatingSystem {
public:
    static constexpr int DefaultRating = 0;
    static constexpr int MinRating = 0;
    static constexpr int MaxRating = 3000;
    static constexpr int KFactorNew = 40;
    static constexpr int KFactorNormal = 32;
    static constexpr int KFactorHigh = 24;
    static constexpr int NewPlayerThreshold = 30;
    static constexpr int HighRatingThreshold = 2400;
    static constexpr int TierCount = 5;
    static constexpr int TierWidth = 400;
    static constexpr int DivisionWidth = 100;
    static constexpr int BronzeFloor = 0;
    static constexpr int SilverFloor = 400;
    static constexpr int EliteFloor = 1600;

    enum class Tier { Bronze, Silver, Gold, Diamond, Elite };

    // IV is the lowest hundred points of a tier and I the highest. Elite has none.
    enum class Division { None, I, II, III, IV };

    // The older six-step ranking, kept beside the tiers.
    enum class Rank { Bronze, Silver, Gold, Platinum, Diamond, Master };

    // Equality looks at tier and division only, whereas the order also ranks Elite players by their rating.
    struct RankInfo {
        Tier tier = Tier::Bronze;
        Division division = Division::IV;
        int rating = DefaultRating;

        bool HasDivision() const { return division != Division::None; }
        bool IsElite() const { return tier == Tier::Elite; }
        int TierIconIndex() const { return static_cast<int>(tier); }
        int OrderValue() const;
        std::string DisplayNameEN() const;
        // The name in the current language.
        std::string DisplayNameKR() const;
        std::string ShortName() const;
        float DivisionProgress() const;
        int RatingToNextDivision() const;
        std::string ToString() const;

        bool Equals(const RankInfo& other) const { return tier == other.tier && division == other.division; }
        bool operator==(const RankInfo& other) const { return Equals(other); }
        std::weak_ordering operator<=>(const RankInfo& other) const {
            return OrderValue() <=> other.OrderValue();
        }
    };

    // Both ends belong to the range.
    struct RatingRange {
        int lowest = MinRating;
        int highest = MaxRating;

        bool Contains(int rating) const { return lowest <= rating && rating <= highest; }
        bool operator==(const RatingRange&) const = default;
    };

    static constexpr int EliteThreshold() { return EliteFloor; }

    static float GetExpectedScore(int myRating, int opponentRating);
    static int GetKFactor(int rating, int gamesPlayed);
    // `totalGames` includes the match being rated. A player below Silver loses no points.
    static int CalculateNewRating(int myRating, int opponentRating, bool won, int totalGames);
    static int GetRatingChange(int myRating, int opponentRating, bool won, int totalGames);

    static RankInfo GetDetailedRank(int rating);
    static std::string GetDetailedRankName(int rating);
    static std::string GetRankName(int rating);
    static bool DidRankChange(int oldRating, int newRating);
    static bool DidTierChange(int oldRating, int newRating);

    static std::string GetTierNameEN(Tier tier);
    static std::string GetTierShortEN(Tier tier);
    // The name in the current language.
    static std::string GetTierNameKR(Tier tier);
    static std::string DivisionToRoman(Division division);

    static Rank GetRank(int rating);
    static std::string GetRankName(Rank rank);
    static std::string GetRankNameEN(Rank rank);

    // The acceptable opponents: `baseRange` either way, wider by `expansion` for each whole interval waited.
    static RatingRange GetMatchRange(int rating, float waitSeconds, int baseRange, int expansion,
                                     float intervalSeconds, int maxRange);
    static bool IsInMatchRange(int ratingA, int ratingB, float waitSecondsOfA);
};

} // namespace tessivar

// Like equality, the hash looks at tier and division only.
template <>
struct std::hash<tessivar::EloRatingSystem::RankInfo> {
    std::size_t operator()(const tessivar::EloRatingSystem::RankInfo& rank) const noexcept {
        return std::hash<int>{}(static_cast<int>(rank.tier) * 8 + static_cast<int>(rank.division));
    }
};
