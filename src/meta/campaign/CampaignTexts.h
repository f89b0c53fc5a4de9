#pragma once

#include <span>
#include <string>

#include "content/campaign/CampaignConfigSO.h"

// How the campaign's screens word what they show.
namespace tessivar {

// The key's text, or "Chapter 3" for "ch3".
std::string ChapterTitle(std::string_view titleKey, std::string_view chapterId);
// "Ch.2 - Stage 3" for "ch2_s3"; an identifier of another shape is given back as it is.
std::string FormatStageTitle(std::string_view stageId);
std::string DifficultyText(float aiSkillLevel);
// Halves go to the even neighbour.
std::string FormatPercentage(float progress);
// A symbol and an amount for each reward of a first clear.
std::string FormatRewards(std::span<const RewardEntry> rewards, bool isFirstClear);
// A reward in a few letters, such as "200D" or "x3".
std::string FormatRewardAmount(const RewardEntry& reward);

} // namespace tessivar
