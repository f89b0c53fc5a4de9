/*
 * Reads the campaign from its asset record and answers questions about chapters, stages and their
 * order. The readers nest as the data does, from campaign to chapter to stage. Lookups by id are
 * linear searches through the lists, whose order is also the order of play that GetNextStageId
 * follows. The pointers they return lead into those vectors, so they hold only while the lists
 * stay unchanged.
 */
#include "content/campaign/CampaignConfigSO.h"

#include "content/data/AssetRecord.h"
#include "platform/runtime/Format.h"

#include <algorithm>

namespace tessivar {

namespace {

// Compares the id with the member that `idField` points to, so stages and chapters share one
// search. The first match wins, and -1 means none.
template <typename Item>
int IndexOf(const std::vector<Item>& items, std::string Item::*idField, std::string_view id) {
    const auto found = std::ranges::find(items, id, idField);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::string FirstStageIdOf(const CampaignChapter& chapter) {
    return chapter.stages.empty() ? std::string() : chapter.stages.front().stageId;
}

void ReadStage(AssetRecord& record, CampaignStage& stage) {
    record.Read("stageId", stage.stageId);
    record.Read("titleKey", stage.titleKey);
    record.Read("descriptionKey", stage.descriptionKey);
    record.Read("aiDisplayNameKey", stage.aiDisplayNameKey);
    record.Read("aiSkillLevel", stage.aiSkillLevel);
    record.Read("aiStrategy", stage.aiStrategy);
    record.Read("aiNoMisplay", stage.aiNoMisplay);
    record.Read("aiNoEarlyEnd", stage.aiNoEarlyEnd);
    record.Read("oneStarTurns", stage.oneStarTurns);
    record.Read("twoStarTurns", stage.twoStarTurns);
    record.Read("threeStarTurns", stage.threeStarTurns);
    record.Read("playerBaseHp", stage.playerBaseHp);
    record.Read("aiBaseHp", stage.aiBaseHp);
    record.ReadList("rewards", stage.rewards, ReadReward);
    record.Read("keywordHintKey", stage.keywordHintKey);
}

void ReadChapter(AssetRecord& record, CampaignChapter& chapter) {
    record.Read("chapterId", chapter.chapterId);
    record.Read("titleKey", chapter.titleKey);
    record.Read("element", chapter.element);
    record.ReadList("stages", chapter.stages, ReadStage);
    record.Read("unlockOnClear", chapter.unlockOnClear);
}

void ReadMilestone(AssetRecord& record, StarMilestone& milestone) {
    record.Read("requiredStars", milestone.requiredStars);
    // The reward is created only if ReadObject calls back; otherwise it stays empty and
    // DisplayText shows nothing after the colon.
    record.ReadObject("reward", [&](AssetRecord& reward) { ReadReward(reward, milestone.reward.emplace()); });
}

void ReadCampaign(AssetRecord& root, CampaignConfigSO& campaign) {
    root.ReadList("chapters", campaign.chapters, ReadChapter);
    root.ReadList("starMilestones", campaign.starMilestones, ReadMilestone);
    root.Read("starterGold", campaign.starterGold);
    root.Read("retryRewardPercent", campaign.retryRewardPercent);
    root.Read("importedVersion", campaign.importedVersion);
    root.Read("importedAt", campaign.importedAt);
}

} // namespace

std::string StarMilestone::DisplayText() const {
    return Format("★{0}: {1}", requiredStars, reward ? reward->ToString() : std::string());
}

// With limits of 6 and 9 turns, a clear in 6 earns 3 stars, in 9 earns 2 and in 10 earns 1. The
// stricter limit is tested first, so it has to be the smaller one. The result never falls below 1.
int CampaignStage::CalculateStars(int turnCount) const {
    if (turnCount <= threeStarTurns) return 3;
    return turnCount <= twoStarTurns ? 2 : 1;
}

std::string CampaignChapter::LastStageId() const {
    return stages.empty() ? std::string() : stages.back().stageId;
}

const CampaignStage* CampaignChapter::GetStage(std::string_view stageId) const {
    const int index = GetStageIndex(stageId);
    return index < 0 ? nullptr : &stages[index];
}

int CampaignChapter::GetStageIndex(std::string_view stageId) const {
    return IndexOf(stages, &CampaignStage::stageId, stageId);
}

const CampaignConfigSO* CampaignConfigSO::Shipped() {
    return LoadShipped(ReadCampaign);
}

int CampaignConfigSO::TotalStageCount() const {
    int total = 0;
    for (const auto& chapter : chapters)
        total += chapter.StageCount();
    return total;
}

const CampaignChapter* CampaignConfigSO::GetChapter(std::string_view chapterId) const {
    const int index = GetChapterIndex(chapterId);
    return index < 0 ? nullptr : &chapters[index];
}

int CampaignConfigSO::GetChapterIndex(std::string_view chapterId) const {
    return IndexOf(chapters, &CampaignChapter::chapterId, chapterId);
}

// An id used in two chapters belongs to the earlier one, and GetStage and GetNextStageId follow
// that choice.
const CampaignChapter* CampaignConfigSO::GetChapterByStage(std::string_view stageId) const {
    for (const auto& chapter : chapters)
        if (chapter.GetStage(stageId)) return &chapter;
    return nullptr;
}

const CampaignStage* CampaignConfigSO::GetStage(std::string_view stageId) const {
    const auto* chapter = GetChapterByStage(stageId);
    return chapter ? chapter->GetStage(stageId) : nullptr;
}

// Looks at the first chapter only: if that has no stages the result is empty, even when a later
// one has some.
std::string CampaignConfigSO::FirstStageId() const {
    return chapters.empty() ? std::string() : FirstStageIdOf(chapters.front());
}

std::string CampaignConfigSO::LastStageId() const {
    return chapters.empty() ? std::string() : chapters.back().LastStageId();
}

// An empty result can mean an unknown stage, the end of the campaign, or a following chapter
// without stages.
std::string CampaignConfigSO::GetNextStageId(std::string_view currentStageId) const {
    const auto* chapter = GetChapterByStage(currentStageId);
    if (!chapter) return {};

    const int next = chapter->GetStageIndex(currentStageId) + 1;
    if (next < chapter->StageCount()) return chapter->stages[next].stageId;
    // `chapter` points into `chapters`, which is what allows comparing it with the last element
    // and stepping to its neighbour. After the third of three stages, `next` is 3, so the answer
    // is the first stage of the following chapter.
    return chapter == &chapters.back() ? std::string() : FirstStageIdOf(*std::next(chapter));
}

} // namespace tessivar
