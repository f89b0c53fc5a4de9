/*
 * Checks the computer player at three levels: the profile that holds its traits, the scores that
 * weigh its moves, and whole turns in a running match. The fixture starts a single-player match
 * and keeps references into it, so a test can set a trait or a board cell and read the effect
 * straight from the state. Score tests fix the traits with Settle first, and turn tests let the
 * computer act through PlayItsTurn. The last two tests build their own match, one for the
 * tutorial's script and one for a game on shipped decks.
 */
#include <gmock/gmock.h>

#include "content/campaign/CampaignConfigSO.h"
#include "content/decks/TutorialDeck.h"
#include "net/MatchContext.h"
#include "net/opponent/OpponentScores.h"
#include "net/opponent/Shortlist.h"
#include "net/ports/ICampaignStages.h"
#include "platform/runtime/Services.h"
#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;
using enum AIStrategyType;

class Opponent : public testing::Test {
protected:
    Opponent() { match.StartPlaying(); }

    // Side 1 is the computer. Its energy and hand are set before the AI is switched on, so its
    // first choice already sees them. The AI is switched off again after this one turn, so a test
    // can rearrange the board undisturbed. The wait also ends with the match, because a winning
    // turn need not pass back to side 0.
    void PlayItsTurn(int energy, const std::vector<CardId>& hand) {
        match.GiveTurnTo(1, energy);
        match.SetHand(1, hand);
        parts.settings.enableAI = true;
        ASSERT_TRUE(match.RunUntil([&] { return state.currentTurnSide == 0 || state.matchEnded; }, 5));
        parts.settings.enableAI = false;
    }

    struct Traits {
        float skill = 1.f;
        AIStrategyType strategy = Basic;
        Element deckElement = Element::None;
        int playerRating = 0;
    };

    // As if each trait had been detected.
    void Settle(const Traits& traits) {
        profile.skill = traits.skill;
        profile.strategy = traits.strategy;
        profile.deckElement = traits.deckElement;
        profile.playerRating = traits.playerRating;
        // With the flags set, a later Detect call keeps these values and does not take them from
        // the match context.
        profile.isSkillDetected = profile.isStrategyDetected = profile.isElementDetected =
            profile.isRatingDetected = true;
    }

    // Declared first because members are built in this order, and the references below bind to
    // objects inside this match.
    TestMatch match{SinglePlayer()};
    BattleMatch& parts = match.Host().Manager().Match();
    const BattleState& state = parts.state;
    OpponentProfile& profile = parts.opponent.Profile();
    OpponentScores scores{profile, parts.rules};
};

TEST_F(Opponent, ItsProfileComesFromTheStageOrTheContextOrItsDeck) {
    struct OneStage : ICampaignStages {
        const CampaignStage* GetStageConfig(std::string_view) const override { return &stage; }
        CampaignStage stage{.aiSkillLevel = 0.5f, .aiNoMisplay = true};
    } stages;
    const Hand noCards{};
    // Each call starts with a new profile, because a trait once detected would hide the next
    // change of the context.
    const auto detect = [&] {
        OpponentProfile fresh(noCards, parts.log);
        fresh.DetectAISkillLevel();
        fresh.DetectAIStrategy();
        return fresh;
    };

    EXPECT_EQ(detect().strategy, Aggro) << "an empty hand counts as Fire";
    MatchContext::AiDeckElement() = "water";
    EXPECT_EQ(detect().strategy, Control);
    MatchContext::AiStrategy() = Combo;
    EXPECT_EQ(detect().strategy, Combo);

    // The context still asks for Combo, so the Basic below shows that a campaign stage comes
    // before it. The stage's skill of 0.5 gives an early-end chance of 0.125, while aiNoMisplay
    // takes the misplay chance to 0.
    MatchContext::IsCampaignStage() = true;
    Services::Current().Provide<ICampaignStages>(parts.whileSpawned, stages);
    const auto staged = detect();
    EXPECT_EQ(std::tuple(staged.strategy, staged.SelectionPoolSize(), staged.MisplayChance(),
                         staged.EarlyEndChance()),
              std::tuple(Basic, 4, 0.f, 0.125f));
}

// Each follows the match context until it is first asked for, and keeps its value from then on.
TEST_F(Opponent, EachTraitIsFixedWhenItIsFirstAskedFor) {
    const Hand noCards{};
    OpponentProfile fresh(noCards, parts.log);
    MatchContext::AiStrategy() = Combo;
    MatchContext::PlayerRating() = 900;
    // This asks for the strategy alone, so the rating of 900 goes unread. The next round therefore
    // finds the old Combo beside a rating of 1300, the first one read, and that rating still
    // counts as diamond when the context says 100.
    EXPECT_EQ(fresh.DetectAIStrategy(), Combo);
    EXPECT_FALSE(fresh.isElementDetected) << "a strategy from the context needs no element";

    MatchContext::AiStrategy() = Control;
    MatchContext::PlayerRating() = 1300;
    MatchContext::AiDeckElement() = "water";
    EXPECT_EQ(std::tuple(fresh.DetectAIStrategy(), fresh.DetectPlayerRating(), fresh.DetectAIDeckElement()),
              std::tuple(Combo, 1300, Element::Water));
    MatchContext::PlayerRating() = 100;
    MatchContext::AiDeckElement() = "fire";
    EXPECT_EQ(std::tuple(fresh.IsDiamondPlus(), fresh.DetectAIDeckElement()),
              std::tuple(true, Element::Water));
}

TEST_F(Opponent, FromGoldOnItMindsItsBaseAndTheBoard) {
    Settle({.skill = 0.5f, .strategy = Aggro, .playerRating = 799});
    parts.block.SetBaseHP1(5);
    EXPECT_FLOAT_EQ(profile.GetFaceAttackChance(state), 0.675f);
    // The base already stood at 5 for a rating of 799, so this one point alone brings in the
    // factor 0.3: 0.675 becomes 0.2025. With the base at 10 and a Giant opposite, 0.6 and 0.5
    // apply instead and happen to give 0.2025 again.
    profile.playerRating = 800;
    EXPECT_FLOAT_EQ(profile.GetFaceAttackChance(state), 0.675f * 0.3f);
    parts.block.SetBaseHP1(10);
    match.Place(0, 0, Giant);
    EXPECT_FLOAT_EQ(profile.GetFaceAttackChance(state), 0.675f * 0.6f * 0.5f);
}

// A guard (attack 1, 4 hit points) killed with 4; a bolt with 1 energy; a squire placed behind a guard.
TEST_F(Opponent, EachStrategyWeighsTheSameMovesItsOwnWay) {
    // Columns are attack, card and placement. All three are needed to tell the strategies apart:
    // Midrange and Flexible agree on 151 and 9.3 and differ only in the card, 5 against 5.5.
    const std::tuple<AIStrategyType, float, float, float> cases[] = {
        {Aggro, 130, 10, 10.3f},       {Midrange, 151, 5, 9.3f},    {Control, 143.5f, 7.3f, 11.3f},
        {Ramp, 157, 9, 10.3f},         {Buff, 165, 4, 13.9f},       {Engine, 127.5f, 4, 11.3f},
        {HighValue, 143, 4.5f, 11.3f}, {Flexible, 151, 5.5f, 9.3f}, {Combo, 158, 4, 10.3f},
        {Basic, 157, 6, 9.8f}};
    match.Place(1, 6, Guard);
    for (const auto& [strategy, attack, card, placement] : cases) {
        SCOPED_TRACE(EnumName(strategy));
        Settle({.strategy = strategy, .deckElement = Element::Fire});
        EXPECT_FLOAT_EQ(scores.ScoreAttackTarget(Boards::MakeUnit(0, Guard), 4), attack);
        EXPECT_FLOAT_EQ(scores.ScoreCardPriority(CardContent::Get(Bolt), 1), card);
        EXPECT_FLOAT_EQ(scores.ScorePlacement(5, Squire), placement);
    }
}

// A guard with 9 energy, placed in the second column of an empty board.
TEST_F(Opponent, WithoutAStrategyItPlaysAsItsElementSuggests) {
    const std::tuple<Element, float, float> cases[] = {{Element::Light, 1, 3.8f},  {Element::Dark, 1, 4},
                                                       {Element::Water, 5, 5},     {Element::Fire, 1, 4.5f},
                                                       {Element::Nature, 7.2f, 7}, {Element::None, 1, 4}};
    for (const auto& [element, card, placement] : cases) {
        SCOPED_TRACE(EnumName(element));
        // The strategy stays at its default, Basic, so that the element can make the difference.
        // Dark scores the same as no element at all.
        Settle({.deckElement = element});
        EXPECT_FLOAT_EQ(scores.ScoreCardPriority(CardContent::Get(CardOf(Guard)), 9), card);
        EXPECT_FLOAT_EQ(scores.ScorePlacement(1, Guard), placement);
    }
}

TEST(Shortlist, PicksAmongTheBestInProportionToTheirLead) {
    Shortlist list;
    for (const int score : {4, 9, 3, 7})
        list.Add(score, static_cast<float>(score));
    // The best three are 9, 7 and 4, drawn in the ratio 6:4:1, so 11,000 draws give about 6000,
    // 4000 and 1000. The 3 is outside the shortlist and must not appear. A tolerance of 200 is
    // nearly four standard deviations, and the fixed seed makes the result repeatable.
    Random random(1);
    std::array<int, 10> picks{};
    for (int draw = 0; draw < 11'000; ++draw)
        ++picks.at(list.WeightedSelectFromTop(3, random));
    EXPECT_NEAR(picks[9], 6000, 200);
    EXPECT_NEAR(picks[7], 4000, 200);
    EXPECT_EQ(picks[3], 0);
}

TEST_F(Opponent, ItTakesTheKillSpendsItsEnergyAndEndsItsTurn) {
    match.Place(1, 0, Rider);
    match.Place(0, 0, Giant);
    match.Place(0, 9, Squire);
    PlayItsTurn(2, {CardOf(Giant), CardOf(Squire), CardOf(Guard)});
    EXPECT_FALSE(parts.rules.IsOccupied(0, 9));
    // The Rider that made the kill, plus the Squire and the Guard that 2 energy paid for.
    EXPECT_EQ(scores.CountAllUnits(1), 3);
    EXPECT_EQ(parts.hands.Of(1), Hand{CardOf(Giant)});
}

TEST_F(Opponent, ItKeepsSpellsThatItCouldNotAim) {
    match.Place(0, 0, Giant);
    PlayItsTurn(5, {Hex, Blessing, Fireball});
    // Fireball went at the Giant. Hex and Blessing stay in hand instead of being wasted.
    EXPECT_EQ(parts.hands.Of(1), (Hand{Hex, Blessing}));
    EXPECT_EQ(state.board[0][0].hp, 4);

    parts.boards.ClearCell(0, 0);
    // A Shade has stealth, so Bolt finds no target although a unit stands there.
    match.Place(0, 0, Shade);
    PlayItsTurn(5, {Bolt});
    EXPECT_EQ(parts.hands.Of(1), Hand{Bolt});
}

TEST_F(Opponent, FromDiamondOnItSeesALethalTurn) {
    Settle({.strategy = Control, .playerRating = 1200});
    parts.block.SetBaseHP0(8);
    match.Place(0, 11, Giant);
    for (int cell = 0; cell < 4; ++cell)
        match.Place(1, cell, Rider);
    // With no energy and no cards, the win can come only from the Riders' attacks, past the Giant
    // on the player's board.
    PlayItsTurn(0, {});
    EXPECT_EQ(state.winner, PlayerRef::Computer());
}

TEST(TutorialOpponent, FollowsItsScriptAndThenPlaysGently) {
    TestMatch match({.prepare = [](TestPeer&) { MatchContext::IsTutorial() = true; }});
    const auto passTurn = [&] {
        ASSERT_TRUE(match.RunUntil(
            [&] { return match.State().currentPhase == GamePhase::Playing && match.IsQuiet(); }));
        const int turn = match.State().turnCount;
        match.Host()->RequestEndTurn();
        // The count rises once for the computer's turn and once for the player's next, so the
        // scripted action is over when this returns.
        ASSERT_TRUE(match.RunUntil([&] { return match.State().turnCount == turn + 2; }));
    };
    for (const auto& action : TutorialDeck::AIScript) {
        passTurn();
        if (action.IsRest()) continue;
        EXPECT_EQ(match.State().board[1][action.cellIndex].unitType,
                  CardContent::Get(action.cardId).SummonUnitType());
        EXPECT_THAT(match.State().attacksUsed[1], testing::Each(0));
    }
    passTurn();
    EXPECT_FLOAT_EQ(match.Host().Match()->opponent.Profile().skill, 0.3f);
}

TEST(ShippedDecks, TheOpponentBeatsAPlayerWhoOnlyPasses) {
    TestMatch match;
    match.StartPlaying();
    // The condition also plays the game: whenever it is checked on the player's turn, it passes.
    ASSERT_TRUE(match.RunUntil([&] {
        if (match.Host()->IsLocalPlayerTurn()) match.Host()->RequestEndTurn();
        return match.Host().didWin.has_value();
    }));
    EXPECT_EQ(match.Host().didWin, false);
    EXPECT_THAT(match.Host().runtime.errors, testing::IsEmpty());
}

} // namespace
} // namespace tessivar
