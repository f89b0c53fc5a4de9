/*
 * Pins down the campaign rules on small configurations built in place: star ratings by turn count,
 * the order of stages across chapters, the contents of a stage deck, and the text shown for
 * rewards.
 */
#include "content/campaign/CampaignConfigSO.h"
#include "content/campaign/CampaignDecks.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

TEST(Campaign, EveryWinEarnsAStarAndFasterOnesMore) {
    const CampaignStage stage{.oneStarTurns = 20, .twoStarTurns = 12, .threeStarTurns = 8};
    // The limits are inclusive: 8 turns still earn three stars and 12 still earn two. A win in 40
    // turns keeps its one star although oneStarTurns is 20.
    for (const auto& [turns, stars] : {std::pair{8, 3}, {9, 2}, {12, 2}, {13, 1}, {40, 1}})
        EXPECT_EQ(stage.CalculateStars(turns), stars) << turns;
}

TEST(Campaign, StagesFollowEachOtherUntilAChapterIsEmpty) {
    const CampaignConfigSO campaign{
        .chapters = {{.stages = {{"a1"}, {"a2"}}}, {.stages = {{"b1"}}}, {}, {.stages = {{"d1"}}}}};

    // After b1 comes an empty chapter, which ends the chain even though d1 lies beyond it;
    // LastStageId still finds d1. Identifiers are case-sensitive, so A1 has no successor.
    for (const auto& [stage, next] :
         {std::pair{"a1", "a2"}, {"a2", "b1"}, {"b1", ""}, {"d1", ""}, {"A1", ""}})
        EXPECT_EQ(campaign.GetNextStageId(stage), next) << stage;
    EXPECT_EQ(campaign.FirstStageId(), "a1");
    EXPECT_EQ(campaign.LastStageId(), "d1");
    EXPECT_EQ(CampaignConfigSO{}.FirstStageId(), "");
}

TEST(Campaign, AStageDeckHoldsItsCardsInPairs) {
    const auto deck = CampaignDecks::GetStageDeckList("ch1_s1");
    ASSERT_EQ(deck.size(), 30u);
    EXPECT_THAT(std::vector(deck.begin(), deck.begin() + 3),
                testing::ElementsAre(CardId::LightHound, CardId::LightHound, CardId::VineWeevil));
    EXPECT_FALSE(CampaignDecks::HasStageDeck("CH1_S1"));
}

TEST(Campaign, ACardRewardReadsAsItsCardAndAnyOtherAsItsAmount) {
    EXPECT_EQ((RewardEntry{RewardType::Card, 5, 1046}).ToString(), "Card #1046");
    EXPECT_EQ((StarMilestone{10, RewardEntry{RewardType::Gold, 100}}).DisplayText(), "★10: Gold ×100");
    EXPECT_EQ((StarMilestone{10}).DisplayText(), "★10: ");
}

} // namespace
} // namespace tessivar
