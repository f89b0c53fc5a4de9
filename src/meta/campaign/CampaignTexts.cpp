/*
 * Turns campaign identifiers, numbers and rewards into display text. The functions hold no state;
 * worded texts come from the localization with English as the fallback, and stage identifiers that
 * cannot be parsed come back unchanged.
 */
#include "meta/campaign/CampaignTexts.h"

#include <cmath>

#include "content/text/Loc.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

// The unwanted text must not be empty, or find would match at the same spot forever. The search
// resumes at the cut, so a match formed by joining the two sides stays: "cchh" without "ch" gives
// "ch".
std::string Without(std::string_view text, std::string_view unwanted) {
    std::string rest(text);
    for (auto at = rest.find(unwanted); at != std::string::npos; at = rest.find(unwanted, at))
        rest.erase(at, unwanted.size());
    return rest;
}

std::string_view SymbolOf(RewardType type) {
    switch (type) {
    case RewardType::Gold: return "🪙";
    case RewardType::Dust: return "✨";
    case RewardType::Gems: return "💎";
    case RewardType::Pack: return "📦";
    case RewardType::Card: return "🃏";
    case RewardType::ProfileIcon: return "🖼";
    }
    return "?";
}

} // namespace

std::string ChapterTitle(std::string_view titleKey, std::string_view chapterId) {
    return Loc::GetOr(titleKey, "Chapter " + Without(chapterId, "ch"));
}

std::string FormatStageTitle(std::string_view stageId) {
    if (stageId.empty()) return "???";
    const auto parts = Split(stageId, '_');
    if (parts.size() < 2) return std::string(stageId);
    const auto chapter = ParseInt(Without(parts[0], "ch"));
    const auto stage = ParseInt(Without(parts[1], "s"));
    // Both numbers must parse: in "ch2_boss" the second part does not, so the identifier is
    // returned whole.
    return chapter && stage ? Format("Ch.{0} - Stage {1}", *chapter, *stage) : std::string(stageId);
}

std::string DifficultyText(float aiSkillLevel) {
    // Upper bounds are inclusive: 0.5 is still Normal, 0.6 is Hard.
    if (aiSkillLevel <= 0.3f) return Loc::GetOr("campaign.difficulty.easy", "Easy");
    if (aiSkillLevel <= 0.5f) return Loc::GetOr("campaign.difficulty.normal", "Normal");
    if (aiSkillLevel <= 0.7f) return Loc::GetOr("campaign.difficulty.hard", "Hard");
    return Loc::GetOr("campaign.difficulty.expert", "Expert");
}

std::string FormatPercentage(float progress) {
    // In the default rounding mode 12.5 becomes 12 and 37.5 becomes 38.
    return Format("{0}%", std::lrint(progress * 100));
}

std::string FormatRewards(std::span<const RewardEntry> rewards, bool isFirstClear) {
    // Tested before the first clear, so a stage without rewards reads "-" on a replay too.
    if (rewards.empty()) return "-";
    if (!isFirstClear) return Loc::GetOr("campaign.no_additional_reward", "No additional reward");
    std::vector<std::string> pieces;
    for (const auto& reward : rewards)
        pieces.push_back(Format("{0} {1}", SymbolOf(reward.type), reward.amount));
    return Join(pieces, "  ");
}

std::string FormatRewardAmount(const RewardEntry& reward) {
    switch (reward.type) {
    case RewardType::Gold: return Format("{0}G", reward.amount);
    case RewardType::Dust: return Format("{0}D", reward.amount);
    case RewardType::Gems: return std::to_string(reward.amount);
    // A pack with amount 0 still reads "x1".
    case RewardType::Pack: return Format("x{0}", std::max(1, reward.amount));
    case RewardType::Card: return "Card";
    default: return reward.ToString();
    }
}

} // namespace tessivar
