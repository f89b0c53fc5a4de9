/*
 * Posts mail straight into a test cloud and checks what a player's mailbox lists, pays and
 * remembers through claims, refreshes and a sign-out. Open starts the current game's MailManager
 * for a device; its tasks then advance as frames are stepped, and the outcome is checked in the
 * manager as well as in the stored documents.
 */
#include "backend/account/AuthManager.h"
#include "backend/mail/MailManager.h"
#include "platform/runtime/Task.h"
#include "support/backend/TestPlayer.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

using namespace std::chrono;

struct Mail : testing::Test {
    // Posts an active mail with 10 gold that lasts 36 hours, but for what `fields` says.
    void Post(bool isGlobal, const std::string& id, ValueMap fields = {}) {
        // merge keeps keys that are already there, so whatever the caller passed wins over these
        // defaults.
        fields.merge(ValueMap{{"active", true},
                              {"createdAt", now},
                              {"expiresAt", now + 36h},
                              {"rewards", ValueMap{{"gold", 10}}}});
        cloud.Set(isGlobal ? "globalMail/" + id : player.Path("/mail/" + id), fields);
    }
    // Instance() belongs to the game that is current, so call this right after making the device
    // or inside its scope.
    static MailManager& Open(TestPlayer& device) {
        auto& opened = MailManager::Instance();
        device.Await(opened.InitializeAsync(device.Data().UserId()));
        return opened;
    }

    TestCloud cloud;
    TestPlayer player{cloud};
    const UtcTime now = Time::UtcNow();
};

TEST_F(Mail, TheListHoldsTheFiftyNewestOfBothKinds) {
    // Odd ages go to global mail and even ones to personal, so the two kinds have to be merged by
    // date: the 50 kept are 25 of each.
    for (int age = 0; age < 70; ++age)
        Post(age % 2, std::to_string(age), {{"createdAt", now - minutes(age)}});
    // This and the expired one are as new as mail 0, so they would show up near the top if not
    // filtered out.
    Post(true, "withdrawn", {{"active", false}});
    Post(false, "expired", {{"expiresAt", now - 1s}});

    const auto& list = Open(player).MailList();
    ASSERT_EQ(list.size(), 50u);
    for (int age = 0; age < 50; ++age)
        EXPECT_EQ(list[age].id, std::to_string(age));
    EXPECT_EQ(list[0].DaysUntilExpiry(), 1);
}

TEST_F(Mail, ClaimingAllPaysWhatIsAttachedOnce) {
    Post(false, "mixed", {{"rewards", ValueMap{{"gold", 100}, {"dust", 2.9}, {"gems", "5"}, {"packs", 1}}}});
    Post(false, "notice", {{"rewards", Value()}});
    Post(true, "gift");
    auto& mail = Open(player);
    std::vector<int> badge;
    mail.OnUnreadCountChanged.Subscribe(player.root, [&](int count) { badge.push_back(count); });

    // Gold is 100 + 10, dust 2.9 is cut to 2, and gems given as text count as 0.
    EXPECT_EQ(player.Await(mail.ClaimAllAsync()), (MailRewards{110, 2, 0, 1}));
    EXPECT_EQ(badge, (std::vector{1, 0}));
    EXPECT_EQ(cloud.Get(player.Path())["gold"], Value(110));
    // A global mail is shared between players, so its claim is recorded under the player.
    EXPECT_TRUE(cloud.Get(player.Path("/claimedGlobalMail/gift"))["claimedAt"].As<Timestamp>());

    player.Await(mail.MarkAsReadAsync("notice"));
    player.Await(mail.RefreshAsync());
    EXPECT_EQ(mail.UnreadCount(), 1) << "only personal mail stays read";
    EXPECT_EQ(player.Await(mail.ClaimAllAsync()), MailRewards());
}

TEST_F(Mail, TwoDevicesAndADoubleTapAreStillPaidOnce) {
    Post(false, "personal");
    Post(true, "global");
    auto& here = Open(player);
    TestPlayer other(cloud);
    auto& there = Open(other);

    for (const char* id : {"personal", "global"}) {
        // The other device was made last and is current, so its two claims need no scope.
        std::vector claims{there.ClaimRewardAsync(id), there.ClaimRewardAsync(id)};
        {
            const auto scope = player.Enter();
            claims.push_back(here.ClaimRewardAsync(id));
        }
        for (int frame = 0; frame < 20; ++frame) {
            player.StepVirtual();
            other.StepVirtual();
        }
        EXPECT_EQ(std::ranges::count_if(claims, &Task<bool>::Result), 1) << id;
    }
    EXPECT_EQ(cloud.Get(player.Path())["gold"], Value(20));
    EXPECT_EQ(std::max(player.Profile().gold, other.Profile().gold), 20) << "the later claim saw the earlier";
    EXPECT_EQ(here.UnclaimedCount() + there.UnclaimedCount(), 0);
}

TEST_F(Mail, AClaimThatCouldNotPayWritesNothing) {
    Post(false, "brief", {{"expiresAt", now + 1s}});
    Post(false, "lasting");
    auto& mail = Open(player);
    // Lets the brief mail expire while it is already in the list. Both refusals below must come
    // without a single call to the cloud.
    player.RunFor(2);
    const int callsBefore = player.calls.CallCount();

    EXPECT_FALSE(player.Await(mail.ClaimRewardAsync("brief")));
    player.Data().Destroy();
    EXPECT_FALSE(player.Await(mail.ClaimRewardAsync("lasting")));
    EXPECT_EQ(player.calls.CallCount(), callsBefore);
    EXPECT_TRUE(mail.FindMail("lasting")->CanClaim());
}

TEST_F(Mail, SigningOutEmptiesTheMailboxEvenDuringARefresh) {
    Post(true, "gift");
    auto& mail = Open(player);
    const auto refresh = mail.RefreshAsync();
    // One frame puts the refresh under way; whatever it brings after the sign-out must not refill
    // the list.
    player.StepVirtual();
    AuthManager::Instance().SignOut();
    player.Await(refresh);
    EXPECT_TRUE(mail.MailList().empty());
    EXPECT_FALSE(mail.IsLoading());
}

} // namespace
} // namespace tessivar
