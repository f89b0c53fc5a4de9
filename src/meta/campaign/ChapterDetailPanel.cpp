/*
 * Fills a chapter's page from the campaign's progress and turns presses on its stage slots into
 * `OnStageClicked`. `Show` stores the chapter's id, and `Refresh` reads everything anew from that
 * id, so it can also be called alone once progress has changed. A pressed slot has its lock
 * checked before listeners hear of it.
 */
#include "meta/campaign/ChapterDetailPanel.h"

#include "backend/progress/CampaignManager.h"
#include "content/text/Loc.h"
#include "meta/campaign/CampaignTexts.h"
#include "platform/runtime/Log.h"

namespace tessivar {

void ChapterDetailPanel::Awake() {
    backButton.OnClick(*this, [this] { OnBackClicked(); });
    for (const auto& slot : stageSlots)
        slot->OnClicked.Subscribe(*this, &ChapterDetailPanel::HandleSlotClicked);
}

void ChapterDetailPanel::Show(std::string chapterId) {
    currentChapterId = std::move(chapterId);
    Refresh();
    SetActive(true);
}

void ChapterDetailPanel::Refresh() {
    const auto* campaign = CampaignManager::Find();
    const auto* chapter =
        campaign && campaign->Config() ? campaign->Config()->GetChapter(currentChapterId) : nullptr;
    // Without a campaign, its configuration or the chapter, nothing below runs and the texts and
    // slots keep what they had.
    if (!chapter) return;
    SetElementName(ToQt(EnumName(chapter->element)));
    chapterTitleText.SetText(ChapterTitle(chapter->titleKey, currentChapterId));
    chapterStarsText.SetText(Format("{0} / {1}", campaign->GetChapterStars(currentChapterId),
                                    chapter->StageCount() * CampaignManager::StarsPerStage));

    const std::string currentStageId = campaign->GetCurrentStageId();
    for (std::size_t index = 0; index < stageSlots.size(); ++index) {
        stageSlots[index]->SetActive(index < chapter->stages.size());
        // The slots come from the scene, so there may be more of them than stages. With 6 slots
        // and 4 stages, slots 4 and 5 are hidden and skipped, as `stages[index]` would be out of
        // range.
        if (index >= chapter->stages.size()) continue;
        const CampaignStage& stage = chapter->stages[index];
        stageSlots[index]->Setup(stage.stageId, Loc::GetOr(stage.titleKey, Format("Stage {0}", index + 1)),
                                 campaign->GetStageStars(stage.stageId),
                                 campaign->IsStageUnlocked(stage.stageId), stage.stageId == currentStageId);
    }
}

void ChapterDetailPanel::HandleSlotClicked(const std::string& stageId) {
    const auto* campaign = CampaignManager::Find();
    if (!campaign) return;
    // Asked again at the press, since a slot shows the lock only as it was at the last `Refresh`.
    if (!campaign->IsStageUnlocked(stageId)) return Log::Info("[ChapterDetail] Stage {0} is locked", stageId);
    Log::Info("[ChapterDetail] Stage clicked: {0}", stageId);
    OnStageClicked(stageId);
}

} // namespace tessivar
