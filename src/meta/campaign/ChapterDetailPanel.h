/*
 * Shows one chapter's stages in the scene's slots and reports presses through two events, leaving
 * the response to its listeners. An owner calls `Show` with a chapter's id, and `Refresh` to
 * update the same chapter.
 */
#pragma once

#include "meta/campaign/CampaignWaypoints.h"
#include "platform/runtime/Event.h"

namespace tessivar {

// The stages of one chapter, in its own landscape.
class ChapterDetailPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(Link<StageSlotUI>, stageSlots);
    SCENE_REF(Label, chapterTitleText);
    SCENE_REF(Label, chapterStarsText);
    SCENE_REF(Button, backButton);
    SCENE_VALUE(QString, elementName, SetElementName);

    void Show(std::string chapterId);
    void Hide() { SetActive(false); }
    void Refresh();

    Event<const std::string& /*stage id*/> OnStageClicked;
    Event<> OnBackClicked;

private:
    void Awake() override;
    void HandleSlotClicked(const std::string& stageId);

    // Empty until the first `Show`; `Refresh` looks the chapter up by it.
    std::string currentChapterId;
};

} // namespace tessivar
