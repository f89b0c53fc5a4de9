#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class ChapterDetailPanel;
class ChapterNodeUI;
class KeywordHintPopup;
class StagePopup;
class StarMilestoneBarUI;

// The campaign's world map. It leads from a chapter to a stage, and from there into the battle.
class CampaignMapPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(Link<ChapterNodeUI>, chapterNodes);
    SCENE_REF(Link<ChapterDetailPanel>, chapterDetailPanel);
    SCENE_REF(Link<StagePopup>, stagePopup);
    SCENE_REF(Link<KeywordHintPopup>, keywordHint);
    SCENE_REF(Link<StarMilestoneBarUI>, milestoneBar);
    SCENE_REF(Button, backToLobbyButton);
    SCENE_REF(Label, totalStarsText);
    SCENE_REF(Label, progressText);
    // Shown for a while when a stage could not be started.
    SCENE_REF(Widget, startFailedNotice);
    // While a stage's session is being started, when the scene takes no taps.
    SCENE_VALUE(bool, starting, SetStarting);

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // The first chapter is, and any other once the one before it is cleared.
    static bool IsChapterUnlocked(std::string_view chapterId);
    // The first that is not cleared, or else the last.
    static bool IsCurrentChapter(std::string_view chapterId);

    Event<> OnBackToLobby;

private:
    void Awake() override;
    void OnEnable() override;

    void RefreshAll();
    void ShowChapterMap();
    void HandleChapterClicked(const std::string& chapterId);
    void HandleStageClicked(const std::string& stageId);
    Task<> PlayAsync(std::string stageId);

    RoutineHandle hideNotice;
};

} // namespace tessivar
