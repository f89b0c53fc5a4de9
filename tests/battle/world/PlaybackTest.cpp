/*
 * Plays battle actions on two connected peers and checks that the animated units arrive at what
 * the replicated board holds, with the same popups and deaths on both sides. A Spectator per peer
 * records what its visualizer and popup layer do while the fixture queues actions and lets the
 * match settle. Some tests instead hand actions straight to the host's visualizer, or call a
 * unit's view directly, to look at timing, clips or colours. The last part plays seeded random
 * matches and compares views with rules after each move.
 */
#include <gmock/gmock.h>

#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/clips/EffectClips.h"
#include "battle/views/effects/EffectPlayer.h"
#include "battle/views/effects/Popups.h"
#include "battle/views/playback/ActionVisualizer.h"
#include "battle/views/playback/CardPlayContext.h"
#include "battle/views/status/PlayerPortraitView.h"
#include "battle/views/unit/UnitFigure.h"
#include "battle/views/unit/UnitView.h"
#include "content/audio/AudioDevice.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scene.h"
#include "support/world/WorldMatch.h"

namespace tessivar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int Swordsman = 102; // 3/2
constexpr int Guard = 103;     // 1/4, taunt
constexpr int Machine = 104;   // 2/3

// Gives one line per unit, such as "1.3: 103 1/4 taunt" for a Guard in cell 3 of side 1. Views and
// rules both go through here, so two texts differ only where the units do.
std::string Describe(int side, int index, int type, int atk, int hp, bool stealth, bool taunt) {
    return Format("{0}.{1}: {2} {3}/{4}{5}{6}\n", side, index, type, atk, hp, stealth ? " stealth" : "",
                  taunt ? " taunt" : "");
}

// Reads the views alone. A unit that is not shown leaves no line, just as an empty cell leaves
// none in Held, so a dead unit still on screen makes the texts differ.
std::string Shown(TestPeer& peer) {
    std::string text;
    for (const int side : {0, 1})
        for (int index = 0; index < CellCount; ++index)
            if (const UnitView& unit = WorldMatch::Unit(peer, side, index); unit.IsShown())
                text += Describe(side, index, unit.UnitType(), unit.DisplayedAtk(), unit.DisplayedHp(),
                                 unit.IsStealthed(), unit.taunt);
    return text;
}

// The rules' half of the comparison. It must walk sides and cells in the same order as Shown, or
// equal boards would give different texts.
std::string Held(TestPeer& peer) {
    std::string text;
    for (const int side : {0, 1})
        for (int index = 0; index < CellCount; ++index)
            if (const BoardCell cell = peer->GetCell(side, index); cell.IsOccupied())
                text += Describe(side, index, cell.unitType, cell.atk, cell.hp,
                                 peer->IsCellStealthed(side, index), peer->IsCellTaunt(side, index));
    return text;
}

// What is shown beside the units follows the state, not the actions, so it is right only at rest.
void ExpectBasesAndMarksAgree(TestPeer& peer) {
    const int localSide = peer->GetLocalSide();
    const auto portraits = peer.runtime.scenes.Persistent().FindAll<PlayerPortraitView>();
    ASSERT_EQ(portraits.size(), 2u);
    for (const auto* portrait : portraits) {
        // The portrait named "player" belongs to the peer's own side, so the same name stands for
        // a different side on each peer.
        const int side = portrait->objectName() == "player" ? localSide : OtherSide(localSide);
        EXPECT_EQ(portrait->CurrentHp(), peer.State().baseHp[side]);
    }
    for (const int side : {0, 1}) {
        for (int index = 0; index < CellCount; ++index) {
            const auto& cell = *WorldMatch::Board(peer, side).GetCellByDataIndex(index);
            // The mark is local: a unit able to attack is lit only on the peer that owns it, and
            // only during that peer's turn.
            const bool mayAttack =
                side == localSide && peer->IsLocalPlayerTurn() && peer->CanUnitAttack(side, index);
            EXPECT_EQ(cell.GetUnitView()->actionable, mayAttack) << side << '.' << index;
            // A cell is tinted both when its own unit has taunt and when a taunt protects it.
            EXPECT_EQ(cell.highlightColor.alpha() > 0,
                      peer->IsCellTaunt(side, index) || peer->IsCellProtectedByTaunt(side, index))
                << side << '.' << index;
        }
    }
}

// Watches one peer's playback.
struct Spectator : Owner {
    explicit Spectator(TestPeer& watched) : peer(watched) {
        auto& visualizer = *peer.runtime.services.Find<ActionVisualizer>();
        visualizer.OnUnitDied.Subscribe(*this, [this] { ++deaths; });
        visualizer.OnVisualizationComplete.Subscribe(*this, [this] { lastPlayed = Shown(peer); });
        peer.runtime.OnFrameEnd.Subscribe(*this, [this, &visualizer] {
            // Adds up unbroken play: each busy frame adds its length and an idle frame drops the
            // sum to 0.
            playingFor = visualizer.IsPlaying() ? playingFor + Runtime::FrameSeconds : 0;
            longestAnimation = std::max(longestAnimation, playingFor);
        });
        // Completion restarts the sum as well, so two animations with no idle frame between them
        // do not count as one long one.
        visualizer.OnVisualizationComplete.Subscribe(*this, [this] { playingFor = 0; });
        peer.runtime.OnFrameEnd.Subscribe(*this, &Spectator::ReadPopups);
    }

    void ReadPopups() {
        for (QQuickItem* item : PopupLayer::Instance().childItems()) {
            // The mark sits on the item itself, so a popup that stays up for many frames is
            // recorded once. Texts and heights are pushed together and share their indices.
            if (item->property("read").toBool()) continue;
            item->setProperty("read", true);
            popups.push_back(FromQt(item->property("text").toString()));
            heights.push_back(item->property("worldY").toFloat());
        }
    }

    TestPeer& peer;
    // What the animations themselves arrived at, before any redraw from the replicated board.
    std::optional<std::string> lastPlayed;
    std::vector<std::string> popups;
    // Each popup's height in the world when it was first seen.
    std::vector<float> heights;
    int deaths = 0;
    double playingFor = 0, longestAnimation = 0;
};

struct TwoPeerPlayback : testing::Test {
    // The starting board for each test of this fixture: a 3/2 Swordsman on side 0 and a 1/4 Guard
    // on side 1, both in cell 3.
    void SetUp() override {
        world.match.Place(0, 3, Swordsman);
        world.match.Place(1, 3, Guard);
        world.match.Settle();
        world.match.RunFor(0.1);
    }

    // Queues all actions before anything settles, so they play as one stream. Both peers are
    // measured against the host's board. An empty lastPlayed equals no text, so some playback must
    // have completed. Popups and deaths are not cleared between calls: a second Run in the same
    // test sees the totals.
    void Run(const std::vector<GameAction>& actions) {
        for (const auto& action : actions)
            world.Enqueue(action);
        world.match.Settle();
        for (auto* spectator : {&host, &guest})
            EXPECT_EQ(spectator->lastPlayed, Held(world.match.Host()))
                << "side " << spectator->peer->GetLocalSide();
        EXPECT_EQ(host.popups, guest.popups);
        EXPECT_EQ(host.deaths, guest.deaths);
    }

    // Must stay declared before the spectators: they keep references to its peers, so it has to be
    // built first and destroyed last.
    WorldMatch world{Showing::BattleScene, {.twoPeers = true, .delaySeconds = 0.05}};
    Spectator host{world.match.Host()}, guest{world.match.Guest()};
};

TEST_F(TwoPeerPlayback, ALethalHitPlaysOneDeathAndTheEmptiedCellNothingMore) {
    // The first hit deals 9 to a Guard with 4 health and empties the cell. The seven actions after
    // it are aimed at that empty cell and must leave no popup and no second death.
    Run({GameAction::TakeDamage(1, 3, 9, Guard, true, 0, 3), GameAction::TakeDamage(1, 3, 1, 0, false, 0, 3),
         GameAction::Transform(1, 3, Machine), GameAction::ApplyBuff(1, 3, {.attack = 1, .hp = 1}),
         GameAction::TakeHeal(1, 3, 2, 0), GameAction::Silence(1, 3), GameAction::Bounce(1, 3),
         GameAction::GrantKeyword(1, 3, 2)});
    EXPECT_EQ(host.deaths, 1);
    EXPECT_THAT(host.popups, ElementsAre("-9"));
}

TEST_F(TwoPeerPlayback, ANewcomerDoesNotDieInTheOldUnitsPlace) {
    // Both actions go in one batch, so the new Guard enters the cell right behind the dying one.
    // One death here shows that the newcomer is not taken for it.
    Run({GameAction::TakeDamage(1, 3, 9, Guard, true, 0, 3), GameAction::Summon(1, 3, Guard)});
    EXPECT_EQ(host.deaths, 1);
    Run({GameAction::Death(1, 3, Guard)});
    // A running total: the first Guard, then the newcomer, which can still die in its own right.
    EXPECT_EQ(host.deaths, 2);
}

TEST_F(TwoPeerPlayback, BuffsDebuffsHealsAndSilenceShowWhatTheRulesHold) {
    // The Guard goes from 1/4 to 3/7; the popups name health before attack.
    Run({GameAction::ApplyBuff(1, 3, {.attack = 2, .hp = 3})});
    // The hit leaves 2 of 7 health. Silence then takes the buff back: base health returns to 4 and
    // the remaining 2 stays.
    Run({GameAction::TakeDamage(1, 3, 5, Guard, false, 0, -1), GameAction::Silence(1, 3)});
    EXPECT_EQ(world.Unit(1, 3).BaseHp(), 4);
    // Restores only the 2 points missing up to 4, and MAX marks the full heal.
    Run({GameAction::TakeHeal(1, 3, 9999, Guard)});
    // Popups tell what was really taken: health stops at 1, so 9 becomes -3, and attack stops at
    // 0, so 5 becomes -1.
    Run({GameAction::ApplyDebuff(1, 3, {.attack = 5, .hp = 9})});
    EXPECT_THAT(host.popups, ElementsAre("+3 HP", "+2 ATK", "-5", "Silence", "+2", "MAX", "-3", "-1 ATK"));
    // The full heal's mark stands just above its amount.
    EXPECT_NEAR(host.heights[5] - host.heights[4], 0.4f, 0.01f);
}

TEST_F(TwoPeerPlayback, BouncesTransformsAndKeywordsAreAnimatedOnBothPeers) {
    Run({GameAction::Transform(1, 3, Machine), GameAction::GrantKeyword(1, 3, 2), GameAction::Bounce(0, 3)});
    EXPECT_THAT(guest.popups, ElementsAre("Transform", "Taunt", "Bounce"));
    // A unit summoned into the cell that was just emptied must stand at full size, with no scale
    // left over from the bounce.
    Run({GameAction::Summon(0, 3, Machine)});
    EXPECT_EQ(world.Unit(0, 3).body.Scale().get(), 1);
}

// What each action starts with: a unit of any element dies in the one death clip, and a silence or a
// transformation begins with the debuff's.
TEST_F(TwoPeerPlayback, EachActionStartsWithItsOwnClip) {
    // The Death case below depends on this: only for a Fire unit is death.Fire the clip that might
    // wrongly be chosen.
    ASSERT_EQ(UnitContent::GetElement(Swordsman), Element::Fire);
    const EffectClips& clips = *EffectClips::Shipped();
    auto& visualizer = *host.peer.runtime.services.Find<ActionVisualizer>();
    const auto& effects = *host.peer.runtime.services.Find<EffectPlayer>();
    const struct {
        GameAction action;
        const char *clip, *notClip;
    } cases[] = {
        {GameAction::Transform(1, 3, Machine), "debuff", "transform"},
        {GameAction::Silence(1, 3), "debuff", "silence"},
        {GameAction::Bounce(1, 3), nullptr, "bounce"},
        {GameAction::Death(0, 3, Swordsman), "death", "death.Fire"},
    };
    for (const auto& c : cases) {
        // Lets the effects of the case before run out. The check for zero then makes sure that
        // whatever plays after Visualize was started by this action.
        world.match.RunFor(2);
        ASSERT_EQ(effects.PlayingCount(), 0);
        visualizer.Visualize(c.action);
        // A null clip, as for Bounce, means that only the absence of notClip is checked.
        if (c.clip) {
            EXPECT_TRUE(effects.IsPlaying(clips.Find(c.clip))) << EnumName(c.action.type);
        }
        EXPECT_FALSE(effects.IsPlaying(clips.Find(c.notClip))) << EnumName(c.action.type);
    }
}

TEST_F(TwoPeerPlayback, ARecruitIsShownAsItselfAndOnlyAfterWhatLedToIt) {
    world.match.Host().Match()->piles.discard[1].Push(CardContent::GetCardIdByUnitType(Machine));
    // The kill has to come first, as it frees cell 3, where the recruit then appears. The popups
    // must keep that order on the guest.
    Run({GameAction::TakeDamage(1, 3, 9, Guard, true, 0, 3),
         GameAction::SummonFromDiscard(1, CardSearchFilter::ByTribe(Tribe::Machine), 3, 1)});
    EXPECT_THAT(guest.popups, ElementsAre("-9", "Resurrect!"));
    EXPECT_EQ(WorldMatch::Unit(guest.peer, 1, 3).Sprite(), UnitContent::GetSprite(Machine));
}

TEST_F(TwoPeerPlayback, TheOtherPeerDoesNotRunAheadOfAStreamThatIsStillToCome) {
    world.Enqueue(GameAction::ApplyBuff(0, 3, {.attack = 1}));
    // Stops once the host has worked off its queue. Messages are delayed by 0.05 seconds, so the
    // guest may still be waiting for the end of the stream when the next action is queued.
    world.match.RunUntil([&] { return !host.peer.State().isQueueProcessing; });
    Run({GameAction::TakeDamage(1, 3, 3, Guard, false, 0, -1)});
    // The Guard keeps 4 - 3 = 1 health, so no death may be played.
    EXPECT_EQ(guest.deaths, 0);
}

TEST_F(TwoPeerPlayback, StealthOutlastsSelectionAndAnimations) {
    Run({GameAction::GrantKeyword(0, 3, CardEffectEntry::KeywordId::Stealth)});
    UnitView& unit = world.Unit(0, 3);
    unit.SetSelected(true);
    unit.PlayHitAnimation();
    world.match.RunFor(1);
    unit.PlaySpawnAnimation();
    world.match.RunFor(1);
    // The two opacities multiply on screen, so their product is checked: a stealthed unit stays at
    // half, however it is split between figure and body.
    EXPECT_FLOAT_EQ(unit.figure->opacity() * unit.body.Alpha().get(), 0.5f);
    // An attack ends stealth, which brings the figure back to full opacity.
    Run({GameAction::AttackBase(0, 3, 1)});
    EXPECT_FLOAT_EQ(unit.figure->opacity(), 1);
}

TEST_F(TwoPeerPlayback, AHitLeavesNoTintBehind) {
    UnitView& unit = world.Unit(0, 3);
    unit.PlayHitAnimation();
    world.match.RunFor(0.05);
    // Proves that the flash really started; without this, the zero at the end would say nothing.
    EXPECT_GT(unit.figure->flash, 0.5f);
    world.match.RunFor(1);
    EXPECT_EQ(unit.figure->flash, 0.f);
}

// The host's visualizer alone, handed the action directly: how long it plays it.
double PlayingSeconds(TestMatch& match, const GameAction& action) {
    auto& visualizer = *match.Host().runtime.services.Find<ActionVisualizer>();
    const double start = Time::Now();
    visualizer.Visualize(action);
    // If the action leaves nothing playing, the condition holds at once and the result is about 0,
    // as for DrawCard below.
    match.RunUntil([&] { return !visualizer.IsPlaying(); }, 5);
    return Time::Now() - start;
}

TEST_F(TwoPeerPlayback, EachActionWaitsItsOwnTimeAndShowsOnTheBoardOfItsSide) {
    TestPeer& peer = host.peer;
    auto& visualizer = *peer.runtime.services.Find<ActionVisualizer>();
    const int local = peer->GetLocalSide(), enemy = OtherSide(local);
    const UnitView &mine = world.Unit(local, 3), &theirs = world.Unit(enemy, 3);
    const double frame = Runtime::FrameSeconds;
    // The cases build on each other, and the attack values are those shown after each action. A
    // buff for side -1 lands on the enemy's unit, since -1 is not the local side: theirs goes from
    // 2 to 3.
    const struct {
        GameAction action;
        double seconds;
        int mineAtk, theirsAtk;
    } cases[] = {
        {GameAction::DrawCard(local, 1), 0, 3, 1},
        {GameAction::TurnStart(local), frame, 3, 1},
        {GameAction::ApplyBuff(local, 3, {.attack = 1}), 0.2, 4, 1},
        {GameAction::ApplyBuff(enemy, 3, {.attack = 1}), 0.2, 4, 2},
        {GameAction::ApplyBuff(-1, 3, {.attack = 1}), 0.2, 4, 3},
        {GameAction::TakeHeal(enemy, 3, 1, Guard), 0.3, 4, 3},
        {GameAction::SearchDeck(local, CardSearchFilter::AnyCard(), 1), 0.4, 4, 3},
        {GameAction::AttackBase(local, -1, 2), 0.2, 4, 3},
        {GameAction::Bounce(enemy, 3), 0.4, 4, 3},
    };
    for (const auto& c : cases) {
        // Playing time comes in whole frames, hence the tolerance of two.
        EXPECT_NEAR(PlayingSeconds(world.match, c.action), c.seconds, 2 * frame) << EnumName(c.action.type);
        EXPECT_EQ(mine.DisplayedAtk(), c.mineAtk) << EnumName(c.action.type);
        EXPECT_EQ(theirs.DisplayedAtk(), c.theirsAtk) << EnumName(c.action.type);
    }
    EXPECT_FALSE(theirs.IsShown());
    // The duration is read when an action is played, so a new value takes effect with the next
    // buff.
    visualizer.buffAnimDuration = 0.5f;
    EXPECT_NEAR(PlayingSeconds(world.match, GameAction::ApplyBuff(local, 3, {.attack = 1})), 0.5, 2 * frame);
}

// An effect names the stat it changes by its type: the amount of a one-stat change is its first value.
TEST_F(TwoPeerPlayback, AStandAloneEffectChangesTheStatsItsTypeNames) {
    const UnitView& guard = world.Unit(1, 3);
    using enum EffectType;
    // One Guard runs through all cases, so each row holds running totals. From 1/4, BuffAtk 2
    // gives 3/4, BuffHp 3 gives 3/7 and BuffBoth 1, 2 gives 4/9. Changing or moving a row shifts
    // those below it.
    const struct {
        EffectType type;
        int value, value2;
        int atk, hp;
    } cases[] = {
        {BuffAtk, 2, 0, 3, 4},  {BuffHp, 3, 0, 3, 7},    {BuffBoth, 1, 2, 4, 9},
        {DebuffHp, 2, 0, 4, 7}, {DebuffAtk, 3, 0, 1, 7}, {DebuffBoth, 1, 1, 0, 6},
    };
    for (const auto& c : cases) {
        const CardEffectEntry effect{.type = c.type, .value = c.value, .value2 = c.value2};
        // Called only to wait until the effect has played; the measured time is dropped.
        PlayingSeconds(world.match,
                       GameAction::Effect(effect, 0, 3, ActionQueue::EffectSource::Spell, 0, 1, 3));
        // Comparing the pair also catches a change to the stat that the type does not name.
        EXPECT_EQ(std::pair(guard.DisplayedAtk(), guard.DisplayedHp()), std::pair(c.atk, c.hp))
            << EnumName(c.type);
    }
}

// A unit's own sound is one clip, named by its definition; the cues are named here. A blow on a base is also
// heard from the portraits, so only its cues are counted.
TEST_F(TwoPeerPlayback, EachActionSoundsItsOwnCuesAndABlowOnABaseOnlyOnce) {
    struct Ear : AudioDevice {
        void PlayEffect(int, std::string_view clip, float) override { heard.emplace_back(clip); }
        std::vector<std::string> heard;
    };
    // Install hands back the base type, and the cast below is valid because the object was just
    // made as an Ear. Only the host's sounds are recorded.
    auto& ear = host.peer.runtime.services.Install<AudioDevice>(std::make_shared<Ear>());
    auto& heard = static_cast<Ear&>(ear).heard;
    // An empty count leaves the number of sounds unchecked, and a null cue leaves their names
    // unchecked. The order matters: Bounce empties the cell, Summon refills it, and Death needs
    // that new Guard.
    const struct {
        GameAction action;
        std::optional<std::size_t> count;
        const char* cue;
    } cases[] = {
        {GameAction::TakeDamage(1, 3, 1, Guard, false, 0, 3), 1, nullptr},
        {GameAction::TakeHeal(1, 3, 1, Guard), 0, nullptr},
        {GameAction::ApplyBuff(1, 3, {.attack = 1, .hp = 1}), 0, nullptr},
        {GameAction::Silence(1, 3), 1, "Audio/Effects/SpellDebuff"},
        {GameAction::Transform(1, 3, Machine), 0, nullptr},
        {GameAction::Bounce(1, 3), 1, "Audio/Effects/CardDraw"},
        {GameAction::Summon(1, 3, Guard), 1, nullptr},
        {GameAction::Death(1, 3, Guard), 0, nullptr},
        {GameAction::AttackBase(0, 3, 1), {}, "Audio/Effects/PlayerDamage"},
    };
    for (const auto& c : cases) {
        // Drops the sounds of the case before, so the counts belong to one action.
        heard.clear();
        Run({c.action});
        if (c.count) {
            EXPECT_EQ(heard.size(), *c.count)
                << EnumName(c.action.type) << ": " << testing::PrintToString(heard);
        }
        if (c.cue) {
            EXPECT_EQ(std::ranges::count(heard, c.cue), 1) << EnumName(c.action.type);
        }
    }
}

TEST_F(TwoPeerPlayback, AUnitsOwnPopupsTellTheDamageDealtAndWhatAHealRestored) {
    UnitView& guard = world.Unit(1, 3);
    // At full health a heal restores nothing, and a hit of 0 deals nothing, so these two calls
    // leave no popup.
    guard.HealWithPopup(1);
    guard.TakeDamageWithPopup(0);
    guard.TakeDamageWithPopup(3);
    // Health was 4 - 3 = 1, so only 3 of the 9 points are restored, and the popup says +3.
    guard.HealWithPopup(9);
    guard.UpdateAtkWithPopup(3);
    guard.TakeDamageWithPopup(9);
    // No frame has run since the calls above, so the popups have to be collected by hand.
    host.ReadPopups();
    EXPECT_THAT(host.popups, ElementsAre("-3", "+3 HP", "+2 ATK", "-9"));
    // The popup gives the full 9 dealt, while the displayed health stops at 0.
    EXPECT_EQ(guard.DisplayedHp(), 0);
}

TEST_F(TwoPeerPlayback, TheBarTurnsRedAtAndBelowThirtyPercent) {
    UnitView& guard = world.Unit(1, 3);
    // Sets base and current health, passes attack back unchanged, and reads the colour from the
    // bar item found by name. A missing bar gives an invalid colour, which the assertion below
    // catches.
    const auto barColour = [&](int hp, int baseHp) {
        guard.SetBaseStats({.attack = guard.BaseAtk(), .hp = baseHp});
        guard.UpdateStats({.attack = guard.DisplayedAtk(), .hp = hp}, false);
        const auto* bar = guard.statsUIRoot.Item()->findChild<QQuickItem*>(guard.objectName() + ".bar");
        return bar ? bar->property("color").value<QColor>() : QColor();
    };
    // The two colours are sampled from clear cases, 10 and 90 percent, so the test does not depend
    // on the exact shades.
    const QColor low = barColour(1, 10), normal = barColour(9, 10);
    ASSERT_TRUE(low.isValid());
    ASSERT_NE(low, normal);
    // The limit is a share of base health and includes 30 percent itself: 3 of 10 and 6 of 20 are
    // low, but 3 of 9 is a third and is not.
    const struct {
        int hp, baseHp;
        bool isLow;
    } cases[] = {{3, 10, true}, {6, 20, true}, {3, 9, false}, {4, 10, false}, {0, 10, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(barColour(c.hp, c.baseHp), c.isLow ? low : normal) << c.hp << " of " << c.baseHp;
        EXPECT_EQ(guard.hpLow, c.isLow) << c.hp << " of " << c.baseHp;
    }
}

TEST(CardPlayContext, IsActiveUntilItCompletes) {
    auto play = CardPlayContext::Create(1, 4, CardId{77}, 9, false);
    play.SetPhase(CardPlayPhase::ShowingPopup);
    EXPECT_TRUE(play.IsActive());
    // The 1, 4 and 77 given to Create come back as caster, hand and card.
    EXPECT_THAT(play.ToString(), HasSubstr("Phase=ShowingPopup Card=77 Caster=1 Hand=4"));
    play.Complete();
    EXPECT_FALSE(play.IsActive());
}

// Whatever the rules refuse is simply not played.
void MakeRandomMove(TestMatch& match, Random& random) {
    const int side = match.State().currentTurnSide;
    TestPeer& player = match.PeerOf(side);
    const int cell = random.Range(0, CellCount);
    int target = random.Range(0, CellCount);
    const int targetSide = random.Range(0, SideCount);
    // Moves on to the next occupied cell, wrapping at the end. On an empty side it takes CellCount
    // steps and is back where it began, so the request goes out with an empty target.
    for (int tries = 0; tries < CellCount && !player->IsOccupied(targetSide, target); ++tries)
        target = (target + 1) % CellCount;

    if (player->CanUnitAttack(side, cell)) {
        // A target of -1 stands for the base, which is preferred whenever it can be attacked.
        player->RequestAttack(cell, player->CanAttackEnemyBase(side, cell) ? -1 : target);
    } else if (random.Range(0, 5) == 0) {
        player->RequestEndTurn();
    } else {
        const CardId card = random.Pick(CardContent::GetAllCardIds());
        // Replaces the hand with the drawn card and gives this side the turn, so any card in the
        // content can come up, whatever was dealt.
        match.SetHand(side, {card});
        match.GiveTurnTo(side);
        player->RequestPlayCardWithPlay(card, CardContent::Get(card).IsSummonCard() ? cell : -1, 0,
                                        targetSide, target);
    }
    match.Settle();
    match.RunFor(0.1);
}

void PlayAndCompare(std::uint64_t seed, int moves) {
    SCOPED_TRACE(Format("seed {0}", seed));
    // The seed also sets the delay between the peers: seeds 1, 2 and 3 give 0.04, 0.08 and 0.12
    // seconds, and seed 4 gives none.
    MatchSetup setup{.seed = seed, .twoPeers = true, .delaySeconds = 0.04 * static_cast<double>(seed % 4)};
    setup.hostDeck = setup.guestDeck = std::vector<int>(30, Swordsman);
    // High base health lets a match last through many random moves.
    setup.settings.startingBaseHP = 200;
    WorldMatch world(Showing::BattleScene, setup);
    Spectator host(world.match.Host()), guest(world.match.Guest());
    Random random(seed);

    for (int move = 0; move < moves && !world.match.State().matchEnded; ++move) {
        MakeRandomMove(world.match, random);
        const std::string held = Held(host.peer);
        for (auto* spectator : {&host, &guest}) {
            ASSERT_EQ(Shown(spectator->peer), held) << "move " << move;
            // Judges what the animations reached before any redraw, while the line above judges
            // the views at rest. The exchange empties the record, so a move that plays nothing
            // counts as equal instead of being judged by an older result.
            EXPECT_EQ(std::exchange(spectator->lastPlayed, {}).value_or(held), held) << "move " << move;
            if (!world.match.State().matchEnded) ExpectBasesAndMarksAgree(spectator->peer);
            // A failure inside the helper only leaves the helper, so this ends the match at the
            // first wrong move.
            ASSERT_FALSE(testing::Test::HasFailure()) << "move " << move;
        }
    }
    for (auto* spectator : {&host, &guest}) {
        // A match without a single death would leave the death animations untested.
        EXPECT_GT(spectator->deaths, 0);
        EXPECT_LT(spectator->longestAnimation, 2);
        EXPECT_THAT(spectator->peer.runtime.errors, IsEmpty());
        for (const char* tag : {"[ActionVisualizer]", "[BattleVFX]", "qrc:"})
            EXPECT_THAT(spectator->peer.runtime.warnings, Not(Contains(HasSubstr(tag))));
    }
}

using Views = testing::TestWithParam<int>;
using ViewsInALongMatch = Views;

// Both suite names are aliases of one fixture type. The separate names let each suite have its own
// seeds and match length.
TEST_P(Views, AgreeWithTheBoardOnBothPeers) {
    PlayAndCompare(GetParam(), 80);
}
INSTANTIATE_TEST_SUITE_P(Seeded, Views, testing::Values(1, 2));

TEST_P(ViewsInALongMatch, AgreeWithTheBoardOnBothPeers) {
    PlayAndCompare(GetParam(), 200);
}
// Range leaves out its end, so this runs seeds 3 to 32, none of them shared with the short suite.
INSTANTIATE_TEST_SUITE_P(Slow, ViewsInALongMatch, testing::Range(3, 33));

} // namespace
} // namespace tessivar
