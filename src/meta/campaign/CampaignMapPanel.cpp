/*
 * Drives the campaign from chapter to stage to battle. Enabling the panel returns to the chapter
 * map and redraws the nodes; a chapter click opens the detail panel, a stage click there opens the
 * stage popup, and its play click runs PlayAsync. That coroutine starts the stage, then a
 * single-player session, and either loads the battle or shows a notice for a few seconds. Which
 * chapters are unlocked or current follows from their order in the configuration.
 */
#include "meta/campaign/CampaignMapPanel.h"

#include "backend/progress/CampaignManager.h"
#include "meta/campaign/CampaignTexts.h"
#include "meta/campaign/ChapterDetailPanel.h"
#include "meta/campaign/KeywordHintPopup.h"
#include "meta/campaign/StagePopup.h"
#include "meta/campaign/StarMilestoneBarUI.h"
#include "net/MatchContext.h"
#include "net/NetRunnerController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "routing/SceneRouter.h"

namespace tessivar {
namespace {

constexpr double NoticeSeconds = 3;

// Empty without a manager or a configuration.
std::span<const CampaignChapter> Chapters() {
    const auto* campaign = CampaignManager::Find();
    if (!campaign || !campaign->Config()) return {};
    return campaign->Config()->chapters;
}

bool IsCleared(const CampaignChapter& chapter) {
    return CampaignManager::Instance().IsChapterCleared(chapter.chapterId);
}

} // namespace

void CampaignMapPanel::Awake() {
    backToLobbyButton.OnClick(*this, [this] {
        OnBackToLobby();
        Hide();
    });
    for (const auto& node : chapterNodes)
        node->OnClicked.Subscribe(*this, &CampaignMapPanel::HandleChapterClicked);
    chapterDetailPanel->OnStageClicked.Subscribe(*this, &CampaignMapPanel::HandleStageClicked);
    chapterDetailPanel->OnBackClicked.Subscribe(*this, &CampaignMapPanel::ShowChapterMap);
    stagePopup->OnPlayClicked.Subscribe(*this, &CampaignMapPanel::PlayAsync);
}

void CampaignMapPanel::OnEnable() {
    if (auto* campaign = CampaignManager::Find())
        campaign->OnMilestoneClaimed.Subscribe(WhileEnabled(), [this] { RefreshAll(); });
    ShowChapterMap();
}

bool CampaignMapPanel::IsChapterUnlocked(std::string_view chapterId) {
    const auto chapters = Chapters();
    const auto chapter = std::ranges::find(chapters, chapterId, &CampaignChapter::chapterId);
    // The first chapter is tested before std::prev, which must not be applied to begin. An unknown
    // id counts as locked.
    return chapter != chapters.end() && (chapter == chapters.begin() || IsCleared(*std::prev(chapter)));
}

bool CampaignMapPanel::IsCurrentChapter(std::string_view chapterId) {
    const auto chapters = Chapters();
    if (chapters.empty()) return false;
    // The search leaves out the last chapter, so its end is that chapter and the result can be
    // dereferenced in either case. With three chapters and only the first cleared it finds the
    // second; with all cleared it yields the third.
    return std::find_if_not(chapters.begin(), std::prev(chapters.end()), IsCleared)->chapterId == chapterId;
}

void CampaignMapPanel::ShowChapterMap() {
    chapterDetailPanel->Hide();
    stagePopup->Hide();
    RefreshAll();
}

void CampaignMapPanel::RefreshAll() {
    const auto chapters = Chapters();
    for (std::size_t index = 0; index < chapterNodes.size(); ++index)
        chapterNodes[index]->SetActive(index < chapters.size());
    if (chapters.empty()) return;

    const auto& campaign = CampaignManager::Instance();
    for (std::size_t index = 0; index < std::min(chapters.size(), chapterNodes.size()); ++index) {
        const CampaignChapter& chapter = chapters[index];
        const std::string& id = chapter.chapterId;
        chapterNodes[index]->Setup(id, chapter.element, campaign.GetChapterStars(id),
                                   chapter.StageCount() * CampaignManager::StarsPerStage,
                                   IsChapterUnlocked(id), IsCurrentChapter(id), IsCleared(chapter));
    }
    totalStarsText.SetText(Format("* {0} / {1}", campaign.GetTotalStars(), campaign.GetMaxStars()));
    progressText.SetText(FormatPercentage(campaign.GetOverallProgress()));
    milestoneBar->Refresh();
}

void CampaignMapPanel::HandleChapterClicked(const std::string& chapterId) {
    if (!IsChapterUnlocked(chapterId)) return Log::Info("[CampaignMap] Chapter {0} is locked", chapterId);
    Log::Info("[CampaignMap] Selected chapter: {0}", chapterId);
    chapterDetailPanel->Show(chapterId);
}

void CampaignMapPanel::HandleStageClicked(const std::string& stageId) {
    stagePopup->Show(stageId);
    keywordHint->TryShow(CampaignManager::Instance().GetStageConfig(stageId)->keywordHintKey);
}

Task<> CampaignMapPanel::PlayAsync(std::string stageId) {
    Log::Info("[CampaignMap] Starting stage: {0}", stageId);
    // The starting test comes first, so a second play click during a start does not reach
    // StartStage.
    if (starting || !CampaignManager::Instance().StartStage(stageId)) co_return;

    SetStarting(true);
    bool started = false;
    // Without a controller started stays false, and the case is handled as a failed start.
    if (auto* sessions = NetRunnerController::Find()) started = co_await sessions->StartSinglePlayerAsync();
    // On success starting stays true, so further play clicks are ignored while the battle loads.
    if (started) co_return SceneRouter::Instance().LoadBattle();

    MatchContext::Clear();
    SetStarting(false);
    startFailedNotice.SetActive(true);
    // An earlier timer has to go: after failures at 0 and 2 seconds it would hide the second
    // notice at 3, after one second instead of three.
    hideNotice.Stop();
    hideNotice = StartRoutine(After(NoticeSeconds, [this] { startFailedNotice.SetActive(false); }));
}

} // namespace tessivar
