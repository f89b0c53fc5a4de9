/*
 * Loads a TutorialOverlay together with a plain button and checks its pages, its highlight frame
 * and its pictures. The button has two uses: it is the area the frame is drawn around, and whether
 * it can be tapped shows if the overlay lets input through. Tests open pages with Open or directly
 * on the overlay, act through the pilot, and read the result from named items, PageCount, the
 * count of closings and the runtime's warnings.
 */
#include <gmock/gmock.h>

#include "battle/tutorial/TutorialStep.h"
#include "battle/tutorial/overlay/TutorialOverlayUI.h"
#include "content/text/LocaleManager.h"
#include "support/ui/TestScreen.h"
#include "ui/scene/Stage.h"

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TutorialOverlay : public testing::Test, public TestScreen {
protected:
    TutorialOverlay() {
        LoadQml(R"(import Tessivar.Tutorial
            Item {
                PrimaryButton { id: target; objectName: "beneath"; x: 40; y: 900 }
                TutorialOverlay { endTurnButtonRect: target }
            })");
        for (const auto& component : SceneComponent::AllIn(host.GetStage()))
            if (auto* found = qobject_cast<TutorialOverlayUI*>(component)) overlay = found;
        overlay->OnModalClosed.Subscribe(runtime.root, [this] { ++closings; });
    }

    // Waits 0.3 s so that the pages have come up before a test taps. The step counts from 0: the
    // default 1 shows as "2 / 6".
    void Open(const std::vector<std::string>& bodies, int step = 1) {
        std::vector<TutorialPage> pages;
        for (const auto& body : bodies)
            pages.push_back(TutorialPage::Create(body, "", "Title"));
        overlay->ShowModal(pages, step, 6);
        pilot.Wait(0.3);
    }

    TutorialOverlayUI* overlay = nullptr;
    int closings = 0;
};

TEST_F(TutorialOverlay, PagesTurnWithinTheirBoundsAndOnlyTheCloseButtonClosesThem) {
    Open({"one", "two", "three"});
    EXPECT_TRUE(pilot.Find("tutorial.step", "2 / 6"));
    EXPECT_FALSE(pilot.CanTap("tutorial.previous"));
    EXPECT_FALSE(pilot.CanTap("beneath"));

    pilot.Tap("tutorial.next");
    pilot.Tap("tutorial.next");
    EXPECT_TRUE(pilot.Find("tutorial.body", "three"));
    EXPECT_FALSE(pilot.CanTap("tutorial.next"));
    pilot.Tap("tutorial.previous");
    // A tap beside the buttons and an empty list of pages both change nothing: the dots still mark
    // the second of three pages.
    pilot.TapAt({5, 5});
    Open({});
    EXPECT_TRUE(pilot.Find("tutorial.dots", "○ ● ○"));
    EXPECT_EQ(closings, 0);

    const auto close = pilot.Reach("tutorial.close");
    pilot.TapAt(close);
    // The second tap falls on the same point right after the first, and must not report a second
    // closing.
    pilot.TapAt(close);
    EXPECT_EQ(closings, 1);
    pilot.Wait(0.2);
    EXPECT_FALSE(pilot.Find("tutorial.body"));
    EXPECT_TRUE(pilot.CanTap("beneath"));
}

TEST_F(TutorialOverlay, PagesOpenedWhileOthersFadeStayOpen) {
    Open({"old", "older"});
    overlay->CloseModal();
    // One frame into the old fade: its end must not hide the page opened next.
    pilot.Step();
    overlay->Show("new", "", true);
    pilot.Wait(1);
    EXPECT_TRUE(pilot.Find("tutorial.body", "new"));
    EXPECT_TRUE(pilot.CanTap("tutorial.close"));
    for (const auto* name : {"tutorial.next", "tutorial.dots", "tutorial.step", "tutorial.title"})
        EXPECT_FALSE(pilot.Find(name)) << name;
    // CloseModal called from code does not raise OnModalClosed.
    EXPECT_EQ(closings, 0);
}

TEST_F(TutorialOverlay, ClosedOrHiddenPagesAreLetGoAtOnce) {
    Open({"one", "two", "three"});
    ASSERT_EQ(overlay->PageCount(), 3);
    pilot.Tap("tutorial.close");
    // Checked without a wait: the pages are dropped with the tap, not at the end of the fade.
    EXPECT_EQ(overlay->PageCount(), 0);

    Open({"again"});
    overlay->HideAll();
    EXPECT_EQ(overlay->PageCount(), 0);
}

TEST_F(TutorialOverlay, TheFrameFollowsItsAreaAndLetsTapsThrough) {
    overlay->ShowToast("Press it");
    overlay->ApplyHighlight(HighlightTarget::EndTurnButton);
    auto& area = pilot.Expect("beneath");
    area.setX(700);
    pilot.Wait(0.5);
    const auto& frame = pilot.Expect("tutorial.highlight");
    // The frame reaches 8 beyond the area on each side: 700 - 8 = 692, 900 - 8 = 892, and 16 more
    // in width and height. The area moved after ApplyHighlight, so the frame has to track it.
    EXPECT_EQ(frame.position().toPoint(), QPoint(692, 892));
    EXPECT_EQ(frame.size().toSize(), area.size().toSize() + QSize(16, 16));
    EXPECT_TRUE(pilot.CanTap("beneath"));

    // The scene names no area for the shop button, so the frame goes away.
    overlay->ApplyHighlight(HighlightTarget::ShopButton);
    EXPECT_FALSE(pilot.Find("tutorial.highlight"));
}

TEST_F(TutorialOverlay, AMissingPictureIsLeftOutWithOneWarning) {
    overlay->ShowModal(
        {TutorialPage::Create("one", "tut_lost", ""), TutorialPage::Create("two", "tut_victory", "")}, 0, 1);
    pilot.Wait(0.3);
    pilot.Tap("tutorial.next");
    EXPECT_TRUE(pilot.Find("tutorial.picture"));
    // Shows the first page again, which must not add a second warning.
    pilot.Tap("tutorial.previous");
    EXPECT_FALSE(pilot.Find("tutorial.picture"));
    EXPECT_THAT(runtime.warnings, ElementsAre("[Tutorial] Image not found: Tutorial/tut_lost"));
}

// A line that wrapped would break Korean inside a word.
TEST_F(TutorialOverlay, EveryPageHasItsPictureAndFitsTwoLinesInBothLanguages) {
    for (const auto* language : {"en", "ko"}) {
        LocaleManager::Instance().SetLocale(language);
        for (const auto& step : BuildSteps()) {
            for (const auto& page : step.pages) {
                overlay->ShowModal({page}, 0, 1);
                pilot.Step();
                EXPECT_TRUE(pilot.Find("tutorial.picture")) << page.imageName;
                EXPECT_EQ(pilot.Expect("tutorial.body").property("lineCount").toInt(), 2) << page.body;
            }
        }
    }
    EXPECT_THAT(LocaleManager::Instance().MissingKeys(), IsEmpty());
    EXPECT_THAT(runtime.warnings, IsEmpty());
}

} // namespace
} // namespace tessivar
