#include "meta/notice/ChangeNotice.h"
#include "../PlayerScreenTest.h"

namespace tessivar {
namespace {

using ChangeNotices = PlayerScreenTest;

// A spend whose answer is lost while the link is down: the player hears that it is not confirmed, and then
// that it went through, with the server's balance.
TEST_F(ChangeNotices, SayThatAChangeIsNotConfirmedAndThenHowItEnded) {
    Load<ChangeNotice>("SavingNotice {}");
    Profile().gold = 300;
    pilot.Wait(0.5);
    calls.LoseAnswer(1);
    const auto spend = UserDataManager::Instance().SpendGoldAsync(100);
    calls.SetOffline(true);
    pilot.Wait(2);
    EXPECT_FALSE(pilot.Find("change.notice")) << "a short wait goes unmentioned";
    pilot.Wait(30);
    EXPECT_TRUE(pilot.Find("change.notice", "Not confirmed yet"));

    calls.SetOffline(false);
    ASSERT_TRUE(pilot.WaitUntil([&] { return spend.IsCompleted(); }));
    EXPECT_TRUE(spend.Result());
    EXPECT_TRUE(pilot.Find("change.notice", "went through"));
    EXPECT_EQ(Profile().gold, 200);
    EXPECT_EQ(cloud.Get("users/" + UserDataManager::Instance().UserId())["gold"], Value(200));
    pilot.Wait(5);
    EXPECT_FALSE(pilot.Find("change.notice"));
}

} // namespace
} // namespace tessivar
