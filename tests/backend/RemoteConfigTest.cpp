/*
 * Drives the version gate, the balance patch and the PvP schedule from documents placed in a test
 * cloud. A test publishes JSON under config/, awaits the manager's asynchronous load, then checks
 * the manager's state, the card and unit definitions it changed, or the warnings the player
 * collected. Patches write into the shared CardContent and UnitContent, so expectations are read
 * back from there and not from the manager. The version comparison and the opening hours are
 * tested without the cloud.
 */
#include "backend/config/GameConfigManager.h"
#include "backend/config/VersionChecker.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "content/text/LocaleManager.h"
#include "platform/cloud/model/ValueJson.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using namespace std::chrono;

struct RemoteConfig : testing::Test {
    // The JSON must be an object, since the result of As<ValueMap> is dereferenced unchecked.
    void Publish(const std::string& name, std::string_view json) {
        cloud.Set("config/" + name, *ValueFromJson(json).As<ValueMap>());
    }

    // Declaration order matters: the player is built on the cloud, and the two instances are
    // looked up only once the player exists.
    TestCloud cloud;
    TestPlayer player{cloud};
    VersionChecker& versions = VersionChecker::Instance();
    GameConfigManager& config = GameConfigManager::Instance();
};

TEST(Versions, CompareByNumberedParts) {
    // Missing parts count as zero, and so does a part that is not a plain number: 1.3-beta equals
    // 1.0. An empty version still sorts below "0".
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10", "1.9", 1},     {"1.0.5", "1.0.10", -1}, {"1.2", "1.2.0", 0},
        {"1.3-beta", "1.0", 0}, {"", "0", -1},           {"", "", 0},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(VersionChecker::CompareVersions(a, b), order) << a << " v " << b;
        EXPECT_EQ(VersionChecker::CompareVersions(b, a), -order) << b << " v " << a;
    }
}

TEST_F(RemoteConfig, TheGateReportsOneOutcomeForEachCheck) {
    using enum VersionCheckResult;
    std::vector<VersionCheckResult> raised;
    versions.OnVersionChecked.Subscribe(player.root, [&](auto result) { raised.push_back(result); });
    // The first document meets two conditions at once, and maintenance wins over the forced
    // update. An empty latestVersion announces nothing.
    for (const char* document :
         {R"({"maintenanceMode": true, "minVersion": "99"})", R"({"minVersion": "99"})",
          R"({"minVersion": "0", "latestVersion": "99"})", R"({"latestVersion": ""})"}) {
        Publish("app_version", document);
        player.Await(versions.CheckVersionAsync());
    }
    player.calls.SetOffline(true);
    player.Await(versions.CheckVersionAsync());
    // The same offline failure was reported as UpToDate a moment ago; with this flag off it
    // becomes CheckFailed.
    versions.allowOnFailure = false;
    player.Await(versions.CheckVersionAsync());

    EXPECT_THAT(raised, testing::ElementsAre(Maintenance, ForceUpdate, UpdateAvailable, UpToDate, UpToDate,
                                             CheckFailed));
    EXPECT_TRUE(versions.CanProceed());
}

TEST_F(RemoteConfig, OnlyWebAndStoreAddressesAreOpened) {
    std::vector<std::string> opened;
    player.application.OnOpenUrl.Subscribe(player.root,
                                           [&](const std::string& url) { opened.push_back(url); });
    // The file path, the empty string, the leading dash and the address with a space must raise no
    // OnOpenUrl. Each pass awaits a check first, because that is what reads storeUrl.
    for (const char* url : {"https://example.org/get", "file:///etc/passwd", "", "-e sh",
                            "https://a.org/ --flag", "market://details?id=tessivar"}) {
        cloud.Set("config/app_version", {{"storeUrl", url}});
        player.Await(versions.CheckVersionAsync());
        versions.OpenStore();
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/get", "market://details?id=tessivar"));
}

TEST_F(RemoteConfig, APatchIsAnnouncedOnceAndAppliesOfflineFromItsCache) {
    // The key " 101 " is trimmed and matched, while "name" and the unknown 7777 change nothing.
    // Halves go to the even number, so cost 8.5 becomes 8 and attack 11.5 becomes 12. Keywords
    // match in any case, and the unknown "flying" is ignored.
    Publish("card_balance", R"({"version": 3, "patchNotes": "Notes",
        "cardOverrides": {" 101 ": {"cost": 8.5, "rarity": "legendary"}, "name": {"cost": 1}, "7777": {"cost": 1}},
        "unitOverrides": {"101": {"atk": 11.5, "keywords": ["TAUNT", "flying"], "hasCharge": 1}}})");
    const auto expectPatched = [] {
        const UnitDef& unit = *UnitContent::TryGetDef(101);
        EXPECT_EQ(CardContent::Get(101).cost, 8);
        EXPECT_EQ(CardContent::Get(101).rarity, Rarity::Legendary);
        EXPECT_EQ(unit.atk, 12);
        EXPECT_TRUE(unit.hasTaunt && unit.hasCharge && !unit.hasStealth);
    };
    // Stealth is set beforehand to show that a keywords list replaces the old keywords: the patch
    // names only taunt, so stealth must be gone.
    UnitDef stealthy = *UnitContent::TryGetDef(101);
    stealthy.hasStealth = true;
    UnitContent::UpdateDef(101, stealthy);

    EXPECT_TRUE(player.Await(config.CheckAndApplyPatchAsync()));
    expectPatched();
    EXPECT_FALSE(player.Await(config.CheckAndApplyPatchAsync()));

    // Reloading drops the patched definitions, so the second expectPatched can pass only if the
    // cached patch is applied again.
    UnitContent::ForceReload();
    CardContent::ForceReload();
    player.calls.SetOffline(true);
    // The fixture's config stays bound to the earlier instance, so the checks go through the
    // returned one. It applies the cache yet returns false, as no new patch arrived.
    auto& restarted = player.Replace<GameConfigManager>();
    EXPECT_FALSE(player.Await(restarted.CheckAndApplyPatchAsync()));
    EXPECT_EQ(restarted.PatchNotes(), "Notes");
    expectPatched();
}

TEST_F(RemoteConfig, ABadValueIsSkippedAndTheRestOfThePatchApplies) {
    // Copies, not references, so that the patch cannot change the values it is compared with.
    const CardDef before = CardContent::Get(100);
    const int costBefore = CardContent::Get(102).cost;
    const UnitDef unitBefore = *UnitContent::TryGetDef(102);
    // Seven values are refused, with one warning each: "cheap", rarity "7", cost -3, attack 1e30,
    // attack -1, maxHp 0 and cost -2. Their neighbours still apply, such as maxHp 40 beside the
    // refused attack, and version 4 is stored all the same.
    Publish("card_balance", R"({"version": 4,
        "cardOverrides": {"100": {"cost": "cheap", "rarity": "7"}, "101": {"cost": 9, "rarity": "2"},
                          "102": {"cost": -3}},
        "unitOverrides": {"101": {"atk": 1e30, "maxHp": 40}, "102": {"atk": -1, "maxHp": 0, "cost": -2}}})");
    player.Await(config.CheckAndApplyPatchAsync());

    EXPECT_EQ(player.warnings.size(), 7u);
    EXPECT_EQ(CardContent::Get(100).cost, before.cost);
    EXPECT_EQ(CardContent::Get(100).rarity, before.rarity);
    EXPECT_EQ(CardContent::Get(101).rarity, Rarity::Epic);
    EXPECT_EQ(CardContent::Get(102).cost, costBefore);
    EXPECT_EQ(UnitContent::GetMaxHp(101), 40);
    const UnitDef& unitAfter = *UnitContent::TryGetDef(102);
    EXPECT_EQ(unitAfter.atk, unitBefore.atk);
    EXPECT_EQ(unitAfter.maxHp, unitBefore.maxHp);
    EXPECT_EQ(unitAfter.cost, unitBefore.cost);
    EXPECT_EQ(player.preferences.GetInt("PatchVersion"), 4);
}

TEST(PvpHours, FollowTheLocalDay) {
    TestRuntime runtime;
    runtime.clock.SetLocalOffset(9h);
    // The default hours are 21 to 23 on weekdays and 14 to 23 at weekends, with the closing hour
    // itself already shut. Friday 23:30 therefore waits for Saturday 14:00, which is 14h 30min.
    const struct {
        weekday day;
        minutes localTime, untilOpen;
    } cases[] = {
        {Wednesday, 20h + 59min, 1min},
        {Wednesday, 22h + 59min, 0min},
        {Wednesday, 23h, 22h},
        {Friday, 23h + 30min, 14h + 30min},
        {Saturday, 2h, 12h},
        {Sunday, 14h, 0min},
        {Sunday, 23h, 22h},
    };
    const PvpSchedule schedule;
    for (const auto& c : cases) {
        // Takes the second such weekday of the month and subtracts the offset to get UTC. Saturday
        // 02:00 local is still Friday 17:00 in UTC, so a schedule that read the UTC day would
        // fail.
        runtime.clock.SetUtc(sys_days(2026y / March / c.day[2]) + c.localTime - 9h);
        EXPECT_EQ(schedule.GetTimeUntilOpen().count(), seconds(c.untilOpen).count()) << c.day.c_encoding();
        EXPECT_EQ(schedule.IsOpen(), c.untilOpen == 0min);
    }
}

TEST_F(RemoteConfig, TheScheduleTakesOnlyWhatItsDocumentHas) {
    // Only the opening hour is given, so the closing hour keeps its default of 23.
    Publish("pvp_schedule", R"({"weekday": {"open": 9}})");
    player.Await(config.LoadPvpScheduleAsync());
    EXPECT_EQ(config.PvpSchedule().GetTodayScheduleText(), "09:00 ~ 23:00");
    EXPECT_TRUE(config.PvpSchedule().IsOpen());

    // -1, 30 and "noon" are refused with a warning each and leave the earlier hours standing,
    // including the 9 from the previous document; 24 is a valid closing hour.
    Publish("pvp_schedule",
            R"({"weekday": {"open": -1, "close": 30}, "weekend": {"open": "noon", "close": 24}})");
    player.Await(config.LoadPvpScheduleAsync());
    EXPECT_EQ(player.warnings.size(), 3u);
    EXPECT_EQ(config.PvpSchedule().weekdayOpenHour, 9);
    EXPECT_EQ(config.PvpSchedule().weekdayCloseHour, 23);
    EXPECT_EQ(config.PvpSchedule().weekendOpenHour, 14);
    EXPECT_EQ(config.PvpSchedule().weekendCloseHour, 24);

    Publish("pvp_schedule", R"({"enabled": false})");
    player.Await(config.LoadPvpScheduleAsync());
    EXPECT_FALSE(config.PvpSchedule().IsOpen());
    EXPECT_EQ(config.PvpSchedule().GetTodayScheduleText(), "PvP 점검 중");
}

TEST_F(RemoteConfig, WithoutAMessageTheScheduleAnnouncesItsOwnHoursInThePlayersLanguage) {
    player.scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
    // The first text mixes the published 9 with default hours; a message, when present, replaces
    // the generated text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"weekday": {"open": 9}})", "Open weekdays 9:00-23:00, weekends 14:00-23:00"},
        {R"({"enabled": false})", "PvP is under maintenance"},
        {R"({"message": "Back on Friday"})", "Back on Friday"}};
    for (const auto& [document, text] : cases) {
        Publish("pvp_schedule", document);
        player.Await(config.LoadPvpScheduleAsync());
        EXPECT_EQ(config.PvpSchedule().Announcement(), text);
    }
}

} // namespace
} // namespace tessivar
