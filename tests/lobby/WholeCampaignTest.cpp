/*
 * Plays one seeded game from the first launch to the wait for a PvP opponent, through script
 * commands and taps on a driven screen. For each shipped chapter the test wins the stages by
 * autoplay, collects the rewards, spends the gold on packs, strengthens the deck and restarts to
 * compare the records. BestSwap picks an exchange by Strength and Make carries it out in the deck
 * builder, so later chapters meet a better deck. The counts of packs, crafts and swaps grow over
 * the whole run and are checked at its end.
 */
#include <iostream>
#include <sstream>

#include <QQuickItem>
#include <gtest/gtest.h>

#include "backend/player/UserDataManager.h"
#include "backend/progress/CampaignManager.h"
#include "content/campaign/CampaignConfigSO.h"
#include "content/cards/CardContent.h"
#include "content/cards/RarityHelper.h"
#include "content/cards/UnitContent.h"
#include "drive/Drive.h"
#include "drive/Script.h"
#include "platform/runtime/Text.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/ui/Visibility.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

// The hardest stage is meant to be won one time in four, or more often.
constexpr int MostAttempts = 30;

const UserDataManager& Player() {
    return UserDataManager::Instance();
}

// A unit's numbers, and a point for each kind of ability that it has.
int Strength(const CardDef& card) {
    // The definition is dereferenced unchecked, so the card must summon a unit; BestSwap tests
    // IsSummonCard on both cards first. A unit of 3 attack and 2 health with taunt alone scores 9
    // + 4 + 3 = 16.
    const auto& unit = *UnitContent::TryGetDef(card.SummonUnitType());
    return 3 * unit.atk + 2 * unit.maxHp + 3 * (unit.hasCharge + unit.hasTaunt + !unit.effects.empty());
}

struct Swap {
    const CardDef* out = nullptr;
    const CardDef* in = nullptr;
    bool mustCraft = false;
};

// The exchange that gains most, of a unit for one of the same cost that is owned or can be crafted.
std::optional<Swap> BestSwap(const DeckData& deck) {
    std::optional<Swap> best;
    // Starting from zero admits only a real gain, and of equal gains the first found stays. Each
    // swap thus raises the deck's total strength, which is why ImproveDeck's loop comes to an end.
    int bestGain = 0;
    for (const auto& in : CardContent::GetAllCards()) {
        if (!in.IsSummonCard() || !CardIdHelper::IsCollectible(in.cardId)) continue;
        if (deck.GetCardCount(in.cardId) >= RarityHelper::GetMaxCopies(in.rarity)) continue;
        // True when the deck already uses every owned copy: with one owned and one in the deck, a
        // second has to be crafted, while with two owned the spare one serves.
        const bool mustCraft = Player().GetOwnedCardCount(in.cardId) <= deck.GetCardCount(in.cardId);
        if (mustCraft && !Player().HasEnoughDust(RarityHelper::GetCraftCost(in.rarity))) continue;
        for (const int cardId : deck.cards) {
            const auto& out = CardContent::Get(cardId);
            if (!out.IsSummonCard() || out.cost != in.cost) continue;
            if (const int gain = Strength(in) - Strength(out); gain > bestGain) {
                bestGain = gain;
                best = Swap{&out, &in, mustCraft};
            }
        }
    }
    return best;
}

// Reads the player's records to make its choices, and changes them by taps alone. Each errand begins and
// ends at the lobby's home.
struct SlowNewPlayer : testing::Test {
    Pilot& Screen() { return drive.GetPilot(); }

    void Run(const std::string& commands) {
        std::istringstream script(commands);
        RunScript(drive, script, "tests/journeys/lobby/inline");
    }

    // At a human pace: a button has finished popping in before the tap, and has had its effect after it.
    void Tap(std::initializer_list<std::string> names) {
        for (const auto& name : names)
            Run(Format("ready {0}\n wait 0.4\n tap {0}\n wait 0.6", name));
    }

    // The answer is taken before the tap, so it tells whether a tap was made. Loops use it to go
    // on until the button is no longer offered.
    bool TapIfOffered(const std::string& name) {
        const bool offered = Screen().CanTap(name);
        if (offered) Tap({name});
        return offered;
    }

    // Among the items called `name`, the one that shows the card, scrolled into view.
    std::string Showing(std::string_view name, const CardDef& card) {
        // A match is the loop's only way out, so callers filter or open the list first, to have
        // the card on show.
        for (int index = 0;; ++index) {
            auto candidate = Format("{0}[{1}]", name, index);
            // The separators around both texts make the name match a whole label: "Imp" is not
            // found in "Explosion Imp".
            const auto texts = " | " + TextOf(Screen().Expect(candidate)) + " | ";
            if (texts.find(" | " + card.LocalizedName() + " | ") == texts.npos) continue;
            Screen().Reveal(candidate);
            return candidate;
        }
    }

    void Onboard() {
        Run(R"(include enter.steps
            tap language.en
            type Wanderer
            ready nickname.confirm
            tap nickname.confirm
            autoplay
            expect result.title VICTORY)");
        Tap({"result.confirm"});
        Run("until lobby.battle Deck:\n ready tutorial.close");
        // The number of tutorial popups is not fixed here; the pause gives a following one time to
        // appear before the next look.
        while (TapIfOffered("tutorial.close"))
            Screen().Wait(2);
        Run("ready lobby.campaign\n disabled lobby.shop");
    }

    void EnterStage(const CampaignChapter& chapter, const CampaignStage& stage) {
        Tap({"lobby.campaign", Format("campaign.{0}.button", chapter.chapterId),
             Format("campaign.{0}.button", stage.stageId)});
        // A hint comes up only for a keyword not yet explained, so its absence is no failure.
        TapIfOffered("keywordHint.confirm");
        Tap({"stage.play"});
    }

    bool WinsBattle() {
        // The map button is awaited because the panel has it after a defeat too; only the title
        // then tells the outcome.
        Run("until mulligan\n autoplay\n ready result.map");
        return Screen().Find("result.title", "VICTORY") != nullptr;
    }

    // From the first stage's briefing on through the result panel's Retry and Next Stage.
    void ClearChapter(const CampaignChapter& chapter) {
        EnterStage(chapter, chapter.stages.front());
        for (const auto& stage : chapter.stages) {
            int attempts = 1;
            for (; !WinsBattle(); ++attempts) {
                // The thirtieth loss fails here. At one win in four, thirty losses in a row come
                // about once in 5,600 runs.
                ASSERT_LT(attempts, MostAttempts) << stage.stageId << " is too hard";
                ASSERT_EQ(CampaignManager::Instance().GetStageStars(stage.stageId), 0);
                Tap({"result.retry"});
            }
            const int stars = CampaignManager::Instance().GetStageStars(stage.stageId);
            std::cout << Format("{0}: {1} stars at attempt {2}", stage.stageId, stars, attempts) << std::endl;
            ASSERT_GT(stars, 0) << stage.stageId;
            // Comparing addresses finds the last stage, which works because `stage` refers into
            // the chapter's own vector.
            Tap({&stage == &chapter.stages.back() ? "result.map" : "result.next"});
        }
    }

    void ClaimMilestones() {
        Tap({"lobby.campaign"});
        for (const auto& milestone : CampaignManager::Instance().GetClaimableMilestones())
            Tap({Format("campaign.milestone{0}.button", milestone.requiredStars), "rewards.ok"});
        EXPECT_TRUE(CampaignManager::Instance().GetClaimableMilestones().empty());
        Tap({"campaign.back"});
    }

    void ClaimAchievements() {
        Tap({"lobby.achievements"});
        // The names are copied before the first tap, since a claim reorders the list and the items
        // seen now may not last.
        std::vector<std::string> claims;
        for (const auto* item : ShownItems(Screen().Expect("achievements")))
            if (item->objectName().endsWith(".claim")) claims.push_back(FromQt(item->objectName()));
        for (const auto& claim : claims) {
            Screen().Reveal(claim);
            Tap({claim, "rewards.ok"});
        }
        Tap({"achievements.back"});
    }

    void OpenPacks() {
        Tap({"lobby.shop"});
        for (; TapIfOffered("shop.purchase"); ++packs)
            Tap({"shop.openAll", "shop.confirm"});
        // Shows that buying stopped for want of gold and not because the button was missing for
        // some other reason.
        Run("expect shop.refusal more gold");
        Tap({"shop.back"});
    }

    void Make(const Swap& swap) {
        // The outgoing card leaves first, which frees the place that the incoming one takes.
        Tap({Showing("deck.row", *swap.out), "builder.search"});
        // Selecting everything first makes the new name replace the search of the previous swap.
        Run(Format("key Ctrl+A\n type {0}\n wait 0.6", swap.in->LocalizedName()));
        if (swap.mustCraft) {
            // The other mode lists cards that are not owned. The last tap below switches back, so
            // that the crafted card can be added as an owned one.
            Tap({"builder.mode"});
            Run(Format("hold {0} 0.6", Showing("collection.card", *swap.in)));
            Tap({"detail.craft", "detail.close", "builder.mode"});
            ++crafted;
        }
        // Saving after each swap matters, because BestSwap and the checks in ImproveDeck read the
        // player's stored deck, not the builder's draft.
        Tap({Showing("collection.card", *swap.in), "builder.save"});
        ++swaps;
    }

    void ImproveDeck() {
        Tap({"lobby.decks", "decks.edit"});
        // Surplus copies are turned into dust before the first choice, as BestSwap only considers
        // crafts that the dust can pay for.
        if (TapIfOffered("builder.extras")) Tap({"bulk.confirm", "bulk.cancel"});
        while (const auto swap = BestSwap(*Player().SelectedDeck())) {
            const int copies = Player().SelectedDeck()->GetCardCount(swap->in->cardId);
            Make(*swap);
            ASSERT_EQ(Player().SelectedDeck()->GetCardCount(swap->in->cardId), copies + 1);
            ASSERT_TRUE(Player().SelectedDeck()->IsValid());
        }
        Tap({"builder.back", "decks.back"});
    }

    // The next sitting finds everything as it was left.
    void Restart() {
        // Both are copies, for the restart replaces the objects they are read from.
        const auto profile = *Player().Profile();
        const auto deck = Player().SelectedDeck()->cards;
        Run("restart\n include enter.steps\n ready lobby.campaign");
        EXPECT_EQ(Player().Profile()->campaignStars, profile.campaignStars);
        EXPECT_EQ(Player().Profile()->claimedStarMilestones, profile.claimedStarMilestones);
        EXPECT_EQ(Player().Profile()->gold, profile.gold);
        EXPECT_EQ(Player().Profile()->dust, profile.dust);
        EXPECT_EQ(Player().SelectedDeck()->cards, deck);
    }

    // Declared before `drive`, which takes its path, and so destroyed after it.
    TemporaryFolder folder;
    Drive drive{{.dataDir = folder.Path(), .seed = 1}, {1280, 720}};
    int packs = 0, crafted = 0, swaps = 0;
};

TEST_F(SlowNewPlayer, PlaysFromTheTutorialThroughTheCampaignToPvp) {
    Onboard();
    // A copy, since the shipped one ends with each sitting.
    const auto chapters = CampaignConfigSO::Shipped()->chapters;
    for (const auto& chapter : chapters) {
        SCOPED_TRACE(chapter.chapterId);
        // Checked before every chapter, the last included, so PvP can open only once the whole
        // campaign is won.
        Run("include play-modes.steps\n disabled modes.pvp");
        Tap({"modes.back", "decks.back"});
        // An ASSERT inside a helper leaves that helper alone; this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(ClearChapter(chapter));
        ClaimMilestones();
        ClaimAchievements();
        OpenPacks();
        ASSERT_NO_FATAL_FAILURE(ImproveDeck());
        Restart();
    }
    std::cout << Format("{0} packs opened, {1} cards crafted, {2} exchanged\n", packs, crafted, swaps);
    EXPECT_GT(packs, 0);
    EXPECT_GT(crafted, 0);
    // Each craft also counts as a swap, so a greater number proves that some exchange used a card
    // from the packs or the collection.
    EXPECT_GT(swaps, crafted);

    Tap({"lobby.campaign"});
    Run(R"(expect campaign.progress 100%
        tap campaign.back
        include play-modes.steps
        ready modes.pve
        tap modes.pvp
        until matching.status Waiting for an opponent)");
}

} // namespace
} // namespace tessivar
