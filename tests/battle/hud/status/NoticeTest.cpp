/*
 * Drives the toast and the turn banner of one NoticeView through their fades, reading alpha at
 * chosen moments.
 */
#include <gmock/gmock.h>

#include "battle/hud/status/NoticeView.h"
#include "platform/runtime/Scene.h"
#include "support/ui/TestScreen.h"

namespace tessivar {
namespace {

// On real time: the game's clock stands still throughout.
TEST(Notices, AToastHoldsAtLeastBrieflyAndANewOneStartsOverBesideTheBanner) {
    TestScreen screen;
    screen.LoadQml("import Tessivar.BattleHud; Item { Notices { toastRaise: 0 } }");
    auto& pilot = screen.pilot;
    pilot.Step();
    screen.runtime.clock.timeScale = 0;
    auto& notices = *screen.runtime.scenes.Active().FindAll<NoticeView>().at(0);
    const Widget toast = notices.toast;
    const Widget banner = notices.banner;

    // Asked for 0.01 s, the toast still holds 0.05 s: it is full from 0.08 s to 0.13 s and fades
    // after that, so 0.1 s finds it full and 0.2 s partly faded.
    notices.ShowToast("first", 0.01f);
    EXPECT_EQ(notices.toast.Text(), "first");
    EXPECT_EQ(toast.Alpha().get(), 0);
    pilot.Wait(0.1);
    EXPECT_EQ(toast.Alpha().get(), 1) << "faded in after 0.08 s, and holding for 0.05 s";
    pilot.Wait(0.1);
    EXPECT_GT(toast.Alpha().get(), 0);
    EXPECT_LT(toast.Alpha().get(), 1);

    notices.ShowToast("second");
    notices.ShowTurnNotification(true);
    EXPECT_EQ(notices.toast.Text(), "second");
    EXPECT_EQ(toast.Alpha().get(), 0);
    pilot.Wait(0.1);
    EXPECT_EQ(toast.Alpha().get(), 1);
    EXPECT_EQ(banner.Alpha().get(), 1);
    // Now 1.25 s since both started: the banner ended at 1.2 s, the toast holds until 1.28 s.
    pilot.Wait(1.15);
    EXPECT_FALSE(banner.IsActive()) << "in for 0.08 s, held 1 s, out for 0.12 s";
    EXPECT_TRUE(toast.IsActive()) << "held 1.2 s";
    pilot.Wait(0.2);
    EXPECT_FALSE(toast.IsActive());
}

} // namespace
} // namespace tessivar
