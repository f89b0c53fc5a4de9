/*
 * Runs three parts of one overlay that appear and vanish independently: the modal with its pages,
 * the mission toast and the highlight frame. Each part has its own tween, which is killed before
 * the part changes state, so that an old fade or pulse can't work against the new one. Showing any
 * part activates the whole overlay, while closing one leaves the overlay active for the others;
 * only `HideAll` switches it off. The pages live in `pages` from `ShowModal` until `CloseModal` or
 * `HideAll`, and `RenderPage` draws the one at `pageIndex`.
 */
#include "battle/tutorial/overlay/TutorialOverlayUI.h"

#include "platform/runtime/Format.h"

namespace tessivar {
namespace {

constexpr Vec2 FramePadding{16, 16};
constexpr Color GlowBright{1, 0.9f, 0.3f, 0.6f};
constexpr Color GlowFaint{1, 0.9f, 0.3f, 0.2f};
constexpr float DisabledAlpha = 0.3f;

// Page 1 of 3, counted from 0, gives "○ ● ○".
std::string PageDots(int current, int count) {
    std::string dots;
    for (int page = 0; page < count; ++page) {
        if (page > 0) dots += ' ';
        dots += page == current ? "●" : "○";
    }
    return dots;
}

} // namespace

void TutorialOverlayUI::Awake() {
    closeButton.OnClick(*this, &TutorialOverlayUI::HandleClose);
    prevButton.OnClick(*this, &TutorialOverlayUI::HandlePrev);
    nextButton.OnClick(*this, &TutorialOverlayUI::HandleNext);
    HideAll();
}

// The area moves when the window changes its shape.
void TutorialOverlayUI::LateUpdate() {
    if (highlightedArea) MatchHighlightedArea();
}

// An empty list returns before anything is touched, so a modal that is already open stays as it
// is. Step 1 of 6 reads "2 / 6", since steps count from 0.
void TutorialOverlayUI::ShowModal(std::vector<TutorialPage> newPages, int currentStep, int totalSteps) {
    if (newPages.empty()) return;
    SetActive(true);
    pages = std::move(newPages);
    stepCounterText.SetActive(currentStep >= 0 && totalSteps > 0);
    stepCounterText.SetText(Format("{0} / {1}", currentStep + 1, totalSteps));
    RenderPage(0);

    // A fade-out from `CloseModal` may still be running. Left alive, it would pull the alpha down
    // again and deactivate the group under the new pages.
    modalTween.Kill();
    modalGroup.SetActive(true);
    modalGroup.SetInteractable(true);
    modalGroup.SetAlpha(0);
    modalTween = Tween(modalGroup.Alpha(), 1.f, fadeInDuration);
}

// Input is cut off at once, not at the end of the fade, so a second tap can't close the modal
// twice. `ShowModal` turns it on again.
void TutorialOverlayUI::CloseModal() {
    pages.clear();
    modalGroup.SetInteractable(false);
    modalTween.Kill();
    modalTween = Tween(modalGroup.Alpha(), 0.f, fadeOutDuration).SetEase(Ease::InQuad);
    modalTween.OnComplete(*this, [this] { modalGroup.SetActive(false); });
}

void TutorialOverlayUI::Show(const std::string& instruction, const std::string& sub, bool isManual,
                             std::string screenshot) {
    if (!isManual) return ShowToast(instruction);
    TutorialPage page;
    // The two texts become paragraphs of one body, parted by an empty line. The title stays empty,
    // so `RenderPage` hides its label.
    page.body = sub.empty() ? instruction : instruction + "\n\n" + sub;
    page.image = std::move(screenshot);
    ShowModal({page}, -1, -1);
}

// Closing comes before the event: a subscriber may open the next pages from it, and closing
// afterwards would take those away again.
void TutorialOverlayUI::HandleClose() {
    CloseModal();
    OnModalClosed();
}

// `HandlePrev` and `HandleNext` pass on their index unchecked, so this test is what stops them at
// either end: before page 0 comes -1, which is ignored.
void TutorialOverlayUI::RenderPage(int index) {
    if (index < 0 || index >= std::ssize(pages)) return;
    pageIndex = index;
    // Has to be a reference: `GetImage` caches its lookup in the page, and a copy would search,
    // and perhaps warn, again on each visit.
    auto& page = pages[index];
    titleText.SetText(page.title);
    titleText.SetActive(!page.title.empty());
    bodyText.SetMarkup(page.body);
    tutorialImageDisplay.SetSprite(page.GetImage());
    tutorialImageDisplay.SetActive(!page.GetImage().empty());
    RenderNavigation();
}

void TutorialOverlayUI::RenderNavigation() {
    const int pageCount = static_cast<int>(pages.size());
    SetHasNextPage(pageIndex + 1 < pageCount);
    // With a single page both buttons are hidden. With more, the one that leads nowhere stays
    // visible but faint and dead: on page 0 of 3 that is the previous button, at alpha 0.3.
    const auto offer = [&](const Button& button, bool leadsToPage) {
        button.SetActive(pageCount > 1);
        button.SetInteractable(leadsToPage);
        button.SetAlpha(leadsToPage ? 1 : DisabledAlpha);
    };
    offer(prevButton, pageIndex > 0);
    offer(nextButton, hasNextPage);
    pageIndicatorText.SetActive(pageCount > 1);
    pageIndicatorText.SetText(PageDots(pageIndex, pageCount));
}

void TutorialOverlayUI::ShowToast(const std::string& mission) {
    SetActive(true);
    StopToastTween();
    toastIcon.SetSprite(FromQt(missionSprite));
    toastText.SetText(mission);
    toastPanel.SetColor(FromQt(missionBgColor));
    toastPanel.SetActive(true);
    toastPanel.SetAlpha(0);
    toastTween = Tween(toastPanel.Alpha(), 1.f, 0.3f);
}

// Changes the toast in place and leaves its text. The alpha is set to 1 because the fade-in may
// have been stopped halfway.
void TutorialOverlayUI::CompleteToast() {
    StopToastTween();
    toastIcon.SetSprite(FromQt(completeSprite));
    toastPanel.SetColor(FromQt(completeBgColor));
    toastPanel.SetAlpha(1);
    toastTween = Tween::Punch(toastPanel.Scale(), 0.1f, 0.3f, 6, 0.5f);
}

void TutorialOverlayUI::HideToast() {
    StopToastTween();
    toastTween = Tween(toastPanel.Alpha(), 0.f, 0.2f).SetEase(Ease::InQuad);
    toastTween.OnComplete(*this, [this] { toastPanel.SetActive(false); });
}

// The alpha tells whether there is a toast to bring back: putting it aside leaves the alpha alone,
// while a finished `HideToast` has brought it to 0.
void TutorialOverlayUI::SetPanelVisible(bool visible) {
    toastPanel.SetActive(visible && toastPanel.Alpha().get() > 0);
}

// A punch killed midway would leave the panel at an odd size, hence the reset of the scale.
void TutorialOverlayUI::StopToastTween() {
    toastTween.Kill();
    toastPanel.SetScale(1);
}

// The old frame goes first, so a target without an area, such as `None`, ends with no frame at
// all.
void TutorialOverlayUI::ApplyHighlight(HighlightTarget target) {
    HideHighlight();
    highlightedArea = GetHighlightRect(target);
    if (!highlightedArea) return;
    SetActive(true);
    MatchHighlightedArea();
    highlightFrame.SetActive(true);
    highlightGlow.SetColor(GlowBright);
    glowTween = Tween(highlightGlow.Tint(), GlowFaint, 0.6f)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void TutorialOverlayUI::HideHighlight() {
    glowTween.Kill();
    // Also stops `LateUpdate` from following the area.
    highlightedArea = {};
    highlightFrame.SetActive(false);
}

Widget TutorialOverlayUI::GetHighlightRect(HighlightTarget target) const {
    using enum HighlightTarget;
    switch (target) {
    case HandCard:
    case HandArea: return handAreaRect;
    case BoardCell:
    case MyUnit: return myBoardRect;
    case EndTurnButton: return endTurnButtonRect;
    case EnemyUnit:
    case EnemyBase: return enemyBoardRect;
    case ManaUI: return manaUIRect;
    case DeckEditButton: return deckEditButtonRect;
    case ShopButton: return shopButtonRect;
    case BattleButton: return battleButtonRect;
    default: return {};
    }
}

// The area may have another parent than the frame, so size and centre are both taken in the space
// of the frame's parent. An area of 200 by 100 gets a frame of 216 by 116.
void TutorialOverlayUI::MatchHighlightedArea() {
    const auto space = highlightFrame.Parent();
    highlightFrame.Size().set(highlightedArea.SizeIn(space) + FramePadding);
    highlightFrame.SetPosition(highlightedArea.CenterIn(space));
}

// Cuts everything off without fades and doesn't raise `OnModalClosed`. The toast's alpha goes to 0
// as well, so that `SetPanelVisible` can't bring it back later.
void TutorialOverlayUI::HideAll() {
    HideHighlight();
    StopToastTween();
    toastPanel.SetAlpha(0);
    toastPanel.SetActive(false);
    modalTween.Kill();
    modalGroup.SetActive(false);
    pages.clear();
    SetActive(false);
}

} // namespace tessivar
