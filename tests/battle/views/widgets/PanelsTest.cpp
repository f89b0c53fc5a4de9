/*
 * Taps through the settings, discard and result panels and checks their texts, their events and
 * which of their controls can be found. Each test places one panel; the waits let its fades and
 * count-ups run before the next tap or check. The result tests that need a player's profile sign
 * in through a test cloud first, and the others show what a panel does without one.
 */
#include "WidgetTest.h"
#include "backend/BackendServices.h"
#include "backend/player/UserDataManager.h"
#include "backend/progress/StageResult.h"
#include "battle/views/cards/BattleCardView.h"
#include "battle/views/panels/BattleSettingsPanel.h"
#include "battle/views/panels/DiscardPileView.h"
#include "battle/views/panels/GameResultPanel.h"
#include "content/audio/AudioManager.h"
#include "support/cloud/TestCloud.h"

namespace tessivar {
namespace {

using testing::ElementsAre;
using BattleMode = BattleSettingsPanel::BattleMode;
using BattlePanels = WidgetTest;

TEST_F(BattlePanels, EachKindOfBattleHasOneExitWhichMustBeConfirmed) {
    auto& panel = Place<BattleSettingsPanel>("BattleSettings {}");
    std::vector<std::string> confirmed;
    panel.OnSurrenderConfirmed.Subscribe(listener, [&] { confirmed.push_back("surrender"); });
    panel.OnCampaignForfeitConfirmed.Subscribe(listener, [&] { confirmed.push_back("forfeit"); });
    panel.OnLeaveConfirmed.Subscribe(listener, [&] { confirmed.push_back("leave"); });

    const std::pair<BattleMode, std::string> exits[] = {{BattleMode::PvP, "surrender"},
                                                        {BattleMode::Campaign, "forfeit"},
                                                        {BattleMode::SinglePlayer, "leave"}};
    for (const auto& [mode, exit] : exits) {
        panel.Show(mode);
        pilot.Wait(0.3);
        // The other modes' exits must be absent altogether, not merely refuse a tap.
        for (const auto& other : exits)
            EXPECT_EQ(pilot.Find("battleSettings." + other.second) != nullptr, other.first == mode);
        // Cancelling raises no event and leaves the panel open, so the same exit can be tapped
        // again. Only the second answer confirms, which is why the list holds the exit once.
        for (const std::string answer : {"cancel", "confirm"}) {
            pilot.Tap("battleSettings." + exit);
            pilot.Wait(0.3);
            pilot.Tap("battleSettings.exit." + answer);
        }
        // Emptying the list here lets the next mode start from none.
        EXPECT_THAT(std::exchange(confirmed, {}), ElementsAre(exit));
        EXPECT_FALSE(panel.isVisible());
    }
}

TEST_F(BattlePanels, SettingsShownDuringTheirFadeOutStayAndChangeTheSound) {
    auto& panel = Place<BattleSettingsPanel>("BattleSettings {}");
    auto& audio = AudioManager::Instance();
    // Muted beforehand, so that the tap on the music's switch has something to change.
    audio.SetBGMMuted(true);
    panel.Show(BattleMode::PvP);
    pilot.Wait(0.3);
    panel.Hide();
    // One frame is enough to start the fade-out but not to finish it. The panel shown again must
    // not be hidden by the end of that older fade.
    pilot.Step();
    panel.Show(BattleMode::PvP);
    pilot.Wait(0.3);

    pilot.Tap("battleSettings.music.on");
    pilot.Tap("battleSettings.effects.volume");
    EXPECT_FALSE(audio.IsBGMMuted());
    // The tap lands in the middle of the slider, which sets half the volume; the tolerance allows
    // for a position that falls between pixels.
    EXPECT_NEAR(audio.SFXVolume(), 0.5f, 0.004f);
    EXPECT_EQ(TextOf("battleSettings.effects.percent"), "50%");
}

TEST_F(BattlePanels, TheDiscardListFollowsABattleThatStartsAfterIt) {
    auto& pile = Place<DiscardPileView>(
        "DiscardButton { id: open; objectName: 'open' } DiscardPile { openEnemyDiscardButton: open }");
    // Gives the ids of the visible cards in the order the scene holds them. Card views that exist
    // but are hidden are passed over, so only what the player sees is compared.
    const auto shownCards = [&] {
        std::vector<int> ids;
        for (const auto* card : runtime.scenes.Active().FindAll<BattleCardView>())
            if (card->isVisible()) ids.push_back(card->cardId);
        return ids;
    };
    auto& manager = StartBattle();
    // Phoenix has id 110 and Arrow 1000. Phoenix is played twice, so that the removal below has
    // two copies to choose from.
    for (const auto card : {CardId::Phoenix, CardId::Arrow, CardId::Phoenix})
        manager.CardPlayedFx(1, 0, card);
    pilot.Tap("open");
    EXPECT_THAT(shownCards(), ElementsAre(110, 1000, 110));

    // One removal takes one copy, the earliest: 110, 1000, 110 becomes 1000, 110.
    manager.DiscardRemovedFx(1, CardId::Phoenix);
    // Removing a card that is not in the pile changes nothing, and neither does a card played by
    // side 2, as the sides are 0 and 1.
    manager.DiscardRemovedFx(1, CardId::Seraph);
    manager.CardPlayedFx(2, 0, CardId::Seraph);
    // An id without a card still counts as discarded but gets no card view: the count says 3 while
    // two cards show.
    manager.CardPlayedFx(1, 0, ToCardId(4242));
    EXPECT_THAT(shownCards(), ElementsAre(1000, 110));
    EXPECT_EQ(pile.countText.Text(), "(3)");

    pilot.Wait(0.3);
    pilot.Tap("discard.mine");
    // The player's own pile is kept apart from the opponent's; nothing was played into it, so the
    // text for an empty pile shows instead.
    EXPECT_THAT(shownCards(), ElementsAre());
    EXPECT_TRUE(pilot.Find("discard.empty"));
}

// The cloud comes first, because it must outlive the runtime.
struct ResultPanel : private TestCloud, WidgetTest {
    // Gives the test a loaded profile. The cloud is installed before the services are added, and
    // the wait matters because the profile arrives only some frames later; the tests write to it
    // straight afterwards. A test that skips this call has no profile.
    void SignIn() {
        Install();
        AddBackendServices(runtime.scenes.Persistent());
        pilot.WaitUntil([] { return UserDataManager::Instance().IsLoaded(); });
    }

    GameResultPanel& panel = Place<GameResultPanel>("GameResult {}");
};

TEST_F(ResultPanel, CountsTheRatingUpIntoItsNewRank) {
    SignIn();
    // The profile already holds the rating after the match. The panel works back from it: 1215 -
    // 25 = 1190 is where the count starts.
    UserDataManager::CurrentProfile()->rating = 1215;
    panel.Show(true, 30, 0, 25);
    pilot.Wait(1.6);
    // Halfway, the old rating still stands and the change is not yet visible.
    EXPECT_EQ(TextOf("result.rating"), "1190");
    // With no matches played there is no share of wins to work out, so a dash takes its place.
    EXPECT_EQ(TextOf("result.record"), "0W / 0L (-)");
    EXPECT_EQ(TextOf("result.gold"), "+30 Gold");
    EXPECT_EQ(panel.ratingChangeText.Alpha().get(), 0);

    pilot.Wait(1.6);
    EXPECT_EQ(TextOf("result.rating"), "1215");
    EXPECT_EQ(TextOf("result.ratingChange"), "+25");
    EXPECT_EQ(TextOf("result.rank"), "Diamond IV");
    EXPECT_EQ(panel.rankNameText.Tint().get(), FromQt(panel.ratingUpColor));
    EXPECT_EQ(panel.resultIcon.Sprite(), "Ranks/Diamond");
}

// A match without a result shows nothing of the player's standing: no rating, no rank, no record, no boost.
TEST_F(ResultPanel, AConnectionLostShowsOnlyThatItWasLost) {
    SignIn();
    UserDataManager::CurrentProfile()->rating = 1215;
    panel.ShowConnectionLost();
    pilot.Wait(1.6);
    EXPECT_EQ(TextOf("result.title"), "CONNECTION LOST");
    for (const auto* name : {"result.rating", "result.rank", "result.record", "result.ratingChange",
                             "result.seasonBoost", "result.gold"})
        EXPECT_FALSE(pilot.Find(name)) << name;
    EXPECT_TRUE(pilot.CanTap("result.confirm"));
    EXPECT_EQ(panel.resultIcon.Sprite(), "UI/Emblem") << "not the rank's crest";

    panel.Hide();
    pilot.Wait(0.3);
    // The same panel is used again after a lost connection, so whatever that hid has to be brought
    // back by the next result.
    panel.Show(true, 30, 0, 25);
    pilot.Wait(1.6);
    EXPECT_TRUE(pilot.Find("result.rating") && pilot.Find("result.seasonBoost"))
        << "a result shows them again";
}

TEST_F(ResultPanel, ConfirmsOnceAfterTenRealSecondsAndTakesNoTapWhileItAppears) {
    int confirmed = 0;
    panel.OnConfirmClicked.Subscribe(listener, [&] { ++confirmed; });
    // Time in the game runs at a tenth of its speed here, while the pilot waits in real seconds.
    // After 8 seconds the panel has had only 0.8 of its own to appear in, so it takes no tap yet;
    // the countdown, which runs on real time, is nearly over.
    runtime.clock.timeScale = 0.1;
    panel.Show(false, 0, 0, -25);
    // Without a stage result this call leaves the match's panel as it is: the countdown goes on,
    // where a stage would wait for the player.
    panel.ShowCampaign(true, nullptr, "ignored");
    pilot.Wait(8);
    EXPECT_FALSE(pilot.CanTap("result.confirm"));
    pilot.Wait(1.5);
    EXPECT_TRUE(pilot.CanTap("result.confirm"));
    // 9.5 of the 10 seconds have passed, and the half second left is rounded up to 1.
    EXPECT_EQ(TextOf("result.countdown"), "Returning in 1s...");
    EXPECT_FALSE(pilot.Find("result.rating")) << "there is no profile";
    EXPECT_EQ(confirmed, 0);
    pilot.Wait(3);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ResultPanel, AStageOffersWhatItsOutcomeAllowsAndWaits) {
    std::vector<std::string> clicks;
    panel.OnConfirmClicked.Subscribe(listener, [&] { clicks.push_back("confirm"); });
    panel.OnNextStageClicked.Subscribe(listener, [&] { clicks.push_back("next"); });
    panel.OnRetryClicked.Subscribe(listener, [&] { clicks.push_back("retry"); });
    const StageResult clear{.stars = 2,
                            .rewards = {{RewardType::Gold, 100}, {RewardType::Pack, 1}},
                            .unlocked = UnlockType::Shop,
                            .nextStageId = "1-2"};
    panel.ShowCampaign(true, &clear, "Ember Pass");
    // Longer than the ten seconds after which a match confirms itself. A stage must not do so: the
    // clicks at the end hold no "confirm".
    pilot.Wait(12);
    EXPECT_EQ(TextOf("result.subtitle"), "Ember Pass Clear!");
    EXPECT_EQ(TextOf("result.stageRewards"), "* First Clear Reward  🪙100  📦1");
    EXPECT_EQ(TextOf("result.hint"), "Shop Unlocked!");
    // The images count from 0, so two stars fill images 0 and 1 and leave image 2 empty.
    EXPECT_EQ(panel.starImages[1].Sprite(), "Stars/Filled");
    EXPECT_EQ(panel.starImages[2].Sprite(), "Stars/Empty");
    pilot.Tap("result.next");

    panel.Hide();
    pilot.Wait(0.2);
    // The same result is passed again with its stars, rewards and next stage, but for a lost stage
    // none of them may show.
    panel.ShowCampaign(false, &clear, "Ember Pass");
    pilot.Wait(1);
    for (const auto* name : {"result.next", "result.stars", "result.stageRewards", "result.confirm"})
        EXPECT_FALSE(pilot.Find(name)) << name;
    EXPECT_EQ(TextOf("result.subtitle"), "Edit your deck and try again!");
    EXPECT_TRUE(pilot.Find("result.hint")) << "the advice shows as the hint as well";
    EXPECT_EQ(TextOf("result.hint"), "Edit your deck and try again!");
    pilot.Tap("result.retry");
    EXPECT_THAT(clicks, ElementsAre("next", "retry"));
}

} // namespace
} // namespace tessivar
