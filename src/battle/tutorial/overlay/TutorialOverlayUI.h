#pragma once

#include <string>
#include <vector>

#include "battle/tutorial/overlay/HighlightTarget.h"
#include "battle/tutorial/overlay/TutorialPage.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// What both tutorials show: pages over a dimmed screen, a mission toast, and a pulsing frame round one area.
// Only the pages take taps.
class TutorialOverlayUI : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // Holds the dim, the panel and all that is on it.
    SCENE_REF(Widget, modalGroup);
    SCENE_REF(Label, titleText);
    SCENE_REF(Label, bodyText);
    SCENE_REF(Label, stepCounterText);
    SCENE_REF(Picture, tutorialImageDisplay);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Button, prevButton);
    SCENE_REF(Button, nextButton);
    SCENE_REF(Label, pageIndicatorText);
    SCENE_VALUE(bool, hasNextPage, SetHasNextPage);

    SCENE_REF(Panel, toastPanel);
    SCENE_REF(Picture, toastIcon);
    SCENE_REF(Label, toastText);
    SCENE_SETTING(QString, missionSprite);
    SCENE_SETTING(QString, completeSprite);
    SCENE_SETTING(QColor, missionBgColor) = QColor::fromRgbF(0.15f, 0.15f, 0.2f, 0.85f);
    SCENE_SETTING(QColor, completeBgColor) = QColor::fromRgbF(0.1f, 0.3f, 0.1f, 0.85f);

    SCENE_REF(Widget, highlightFrame);
    // Lies in the frame, and goes where it goes.
    SCENE_REF(Panel, highlightGlow);
    SCENE_REF(Widget, handAreaRect);
    SCENE_REF(Widget, endTurnButtonRect);
    SCENE_REF(Widget, myBoardRect);
    SCENE_REF(Widget, enemyBoardRect);
    SCENE_REF(Widget, manaUIRect);
    SCENE_REF(Widget, deckEditButtonRect);
    SCENE_REF(Widget, shopButtonRect);
    SCENE_REF(Widget, battleButtonRect);

    SCENE_SETTING(float, fadeInDuration) = 0.25f;
    SCENE_SETTING(float, fadeOutDuration) = 0.15f;

    // The player has closed the pages.
    Event<> OnModalClosed;

    // Does nothing without pages. A negative step, counted from 0, or no steps hides the counter.
    void ShowModal(std::vector<TutorialPage> newPages, int currentStep, int totalSteps);
    void CloseModal();
    // One page without a title; or, unless `isManual`, only a toast with the instruction.
    void Show(const std::string& instruction, const std::string& sub, bool isManual,
              std::string screenshot = {});

    void ShowToast(const std::string& mission);
    void CompleteToast();
    void HideToast();
    // Puts the toast aside, or brings it back unless it has faded.
    void SetPanelVisible(bool visible);

    void ApplyHighlight(HighlightTarget target);
    void ShowHighlight(HighlightTarget target) { ApplyHighlight(target); }
    void HideHighlight();

    void HideAll();
    void Hide() { HideAll(); }

    // The pages of the open modal. Closing or hiding lets go of them at once, before the fade has ended.
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    void Awake() override;
    void LateUpdate() override;

    void HandleClose();
    void HandlePrev() { RenderPage(pageIndex - 1); }
    void HandleNext() { RenderPage(pageIndex + 1); }
    void RenderPage(int index);
    void RenderNavigation();
    void StopToastTween();
    Widget GetHighlightRect(HighlightTarget target) const;
    void MatchHighlightedArea();

    std::vector<TutorialPage> pages;
    int pageIndex = 0;
    Widget highlightedArea;
    Tween modalTween, toastTween, glowTween;
};

} // namespace tessivar
