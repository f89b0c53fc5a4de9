/*
 * Checks what a unit's view puts on show: popups for changed numbers, effect clips, the stealth
 * look, animation callbacks, cue sounds and the clip events that a forwarder brings to it. Each
 * test builds its own WorldMatch, and one that places a unit lets the world run with Step or Wait
 * before it looks at the view. Popups and effects are read from the shared PopupLayer and
 * EffectPlayer, so the popup tests first use up what is already there by calling NewPopups.
 */
#include <gmock/gmock.h>

#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/effects/BattleVFXManager.h"
#include "battle/views/effects/EffectPlayer.h"
#include "battle/views/effects/Popups.h"
#include "battle/views/unit/AnimationEventForwarder.h"
#include "battle/views/unit/UnitFigure.h"
#include "battle/views/unit/UnitView.h"
#include "content/audio/AudioDevice.h"
#include "content/audio/AudioManager.h"
#include "content/cards/UnitContent.h"
#include "content/effects/CardEffectEntry.h"
#include "support/world/WorldMatch.h"

namespace tessivar {
namespace {

using testing::IsEmpty;

constexpr int Guard = 103;   // 1/4, taunt
constexpr int Machine = 104; // 2/3

struct Popped {
    std::string text;
    float x;
};

// The popups that appeared since the last call, with where they stand across the world.
std::vector<Popped> NewPopups() {
    std::vector<Popped> popped;
    for (QQuickItem* item : PopupLayer::Instance().childItems()) {
        // An item without the property gives an invalid QVariant, whose toBool is false, so an
        // item counts as new until it is marked here.
        if (item->property("read").toBool()) continue;
        item->setProperty("read", true);
        // Other children of the layer are marked as well but left out of the result.
        if (const auto* popup = qobject_cast<FloatingText*>(item))
            popped.push_back({FromQt(popup->text), popup->WorldPosition().x});
    }
    return popped;
}

// Two popups at once stand half the spacing to either side of the unit's middle, and a single one
// stands on the middle itself.
TEST(UnitViews, PopUpEachChangedNumberWithHitPointsOnTheLeft) {
    WorldMatch world(Showing::WorldAlone);
    world.match.Place(0, 4, Guard);
    world.pilot.Step();
    UnitView& unit = world.Unit(0, 4);
    const float middle = unit.WorldPosition().x, apart = unit.buffPopupHorizontalSpacing;
    NewPopups();

    // The Guard starts as 1/4, so 3/6 adds two to both numbers. The hit points come first in the
    // list as well as on the left.
    unit.UpdateStatsWithPopup({.attack = 3, .hp = 6}, true, true, false);
    const auto both = NewPopups();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].text, "+2 HP");
    EXPECT_EQ(both[1].text, "+2 ATK");
    EXPECT_FLOAT_EQ(both[0].x, middle - apart / 2);
    EXPECT_FLOAT_EQ(both[1].x, middle + apart / 2);

    // Attack falls from 3 to 1 while the hit points stay at 6, so a single popup appears.
    unit.UpdateStatsWithPopup({.attack = 1, .hp = 6}, true, true, false);
    const auto one = NewPopups();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].text, "-2 ATK");
    EXPECT_FLOAT_EQ(one[0].x, middle);

    // Three updates that must stay silent: the first changes nothing, the second loses four hit
    // points with its third argument false and its fourth true, and the third changes both numbers
    // with popups switched off.
    unit.UpdateStatsWithPopup({.attack = 1, .hp = 6}, true, true, false);
    unit.UpdateStatsWithPopup({.attack = 1, .hp = 2}, true, false, true);
    unit.showBuffPopups = false;
    unit.UpdateStatsWithPopup({.attack = 0, .hp = 1}, true, true, true);
    EXPECT_THAT(NewPopups(), IsEmpty());
    // The displayed numbers follow each update even when no popup tells of it.
    EXPECT_EQ(unit.DisplayedHp(), 1);
    EXPECT_EQ(unit.DisplayedAtk(), 0);
}

// Damage is written as a damage text half a unit above the feet, unless the unit is told to show it as a
// stat change or the scene has no damage text.
TEST(UnitViews, WriteDamageAsADamageTextUnlessToldToUseAStatPopup) {
    WorldMatch world(Showing::WorldAlone);
    world.match.Place(0, 4, Machine);
    world.pilot.Step();
    UnitView& unit = world.Unit(0, 4);
    const float feet = unit.WorldPosition().y;
    NewPopups();
    // NewPopups keeps only words and place, so the kind of popup has to be counted on the layer
    // itself.
    const auto damageTexts = [] {
        int count = 0;
        for (QQuickItem* item : PopupLayer::Instance().childItems())
            count += qobject_cast<DamagePopup*>(item) != nullptr;
        return count;
    };

    EXPECT_FALSE(unit.useStatPopupForDamage);
    unit.TakeDamageWithPopup(1);
    const auto written = NewPopups();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].text, "-1");
    EXPECT_EQ(damageTexts(), 1);
    // The newest popup is expected to be the layer's last child. The cast gives null for another
    // kind, and the assertion then ends the test before the pointer is used.
    auto* text = qobject_cast<DamagePopup*>(PopupLayer::Instance().childItems().back());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isDamage);
    EXPECT_NEAR(text->WorldPosition().y - feet, 0.5f, 0.05f);

    // The second hit adds one popup but leaves the count of damage texts at 1. The Machine's 3 hit
    // points are down to 1 after the two hits.
    unit.useStatPopupForDamage = true;
    unit.TakeDamageWithPopup(1);
    EXPECT_EQ(NewPopups().size(), 1u);
    EXPECT_EQ(damageTexts(), 1);
    EXPECT_EQ(unit.DisplayedHp(), 1);
}

TEST(UnitViews, ShowOneEffectAtATimeAndStopOnlyTheirOwn) {
    WorldMatch world(Showing::WorldAlone);
    const auto& clips = BattleVFXManager::Instance().Clips();
    const BoardWorldCellView& cell = *world.Board(world.match.Host(), 0).GetCell(4);
    UnitView& unit = *cell.GetUnitView();
    // The unit is shown through its view alone, with no unit placed in the match.
    unit.ShowUnit(*UnitContent::TryGetDef(Guard), {.attack = 1, .hp = 4});
    const auto playing = [] { return EffectPlayer::Instance().PlayingCount(); };

    // Three clips are started but two play: the heal takes the place of the unit's buff, while the
    // cell's clip is counted apart from them.
    cell.PlayCellFX(clips.Find("spellOnGround", Element::Fire));
    unit.PlayFX(clips.Find("buff", Element::Fire));
    unit.PlayFX(clips.Find("heal", Element::Fire));
    EXPECT_EQ(playing(), 2);
    // A summon's clip runs on over the newcomer's set-up.
    unit.ShowUnit(*UnitContent::TryGetDef(Machine), {.attack = 2, .hp = 3});
    EXPECT_EQ(playing(), 2);
    // The cell's clip, on the same spot, stays.
    unit.StopFX();
    EXPECT_EQ(playing(), 1);

    // A clip runs to its end even when the unit that played it has gone first.
    const EffectClip* heal = clips.Find("heal", Element::Fire);
    // This view is destroyed right after it starts the clip, so the player has to finish the clip
    // without it. The other unit's heal was already ended by StopFX and cannot blur the result.
    auto gone = std::make_unique<UnitView>(nullptr);
    gone->PlayFX(heal);
    gone.reset();
    world.pilot.Wait(heal->Length() + 0.1f);
    EXPECT_FALSE(EffectPlayer::Instance().IsPlaying(heal));
}

TEST(UnitViews, AreFoundAgainByTheirCells) {
    WorldMatch world(Showing::WorldAlone);
    BoardWorldCellView& cell = *world.Board(world.match.Host(), 1).GetCell(7);
    UnitView* unit = cell.GetUnitView();
    ASSERT_NE(unit, nullptr);
    // With the cache emptied, the refresh must find the view anew, and it has to be the same
    // object as before.
    cell.SetUnitViewCache(nullptr);
    cell.RefreshUnitViewCache();
    EXPECT_EQ(cell.GetUnitView(), unit);
    EXPECT_EQ(cell.Tag().dataIndex, 7);
}

TEST(UnitViews, StealthPalesTheFigureAndTheGroundUnderIt) {
    WorldMatch world(Showing::WorldAlone);
    world.match.Place(0, 4, Guard);
    // The keyword is granted through the match and not set on the view, so the view has to take it
    // over from there. The wait leaves time for the change of opacity.
    world.Resolve(GameAction::GrantKeyword(0, 4, CardEffectEntry::KeywordId::Stealth));
    world.pilot.Wait(0.5);
    UnitView& unit = world.Unit(0, 4);
    ASSERT_TRUE(unit.IsStealthed());
    EXPECT_FLOAT_EQ(unit.figure->opacity(), unit.stealthAlpha);
    EXPECT_NEAR(unit.shadowRenderer.Alpha().get(), 0.3, 1e-6);

    // Here the view is told directly, and both opacities must return to full.
    unit.SetStealthed(false);
    world.pilot.Wait(0.5);
    EXPECT_FLOAT_EQ(unit.figure->opacity(), 1);
    EXPECT_FLOAT_EQ(unit.shadowRenderer.Alpha().get(), 1);
}

TEST(UnitViews, RunEachCallbackOnceAndPlayOnlyTheCuesNamedByTheArt) {
    WorldMatch world(Showing::WorldAlone);
    world.match.Place(0, 4, Guard);
    world.pilot.Step();
    UnitView& unit = world.Unit(0, 4);

    int firstHit = 0, secondHit = 0, deathEnds = 0, deathEvents = 0;
    // A second hit before the first has ended replaces its callback, so the first one is dropped.
    // The second runs once, even though OnAnimHitEnd is called by hand after the wait.
    unit.PlayHitAnimation([&] { ++firstHit; });
    unit.PlayHitAnimation([&] { ++secondHit; });
    world.pilot.Wait(0.5);
    unit.OnAnimHitEnd();
    EXPECT_EQ(firstHit, 0);
    EXPECT_EQ(secondHit, 1);

    unit.OnDeathEnd.Subscribe(unit, [&] { ++deathEvents; });
    unit.PlayDeathAnimation([&] { ++deathEnds; });
    // Ending the death by hand runs the callback at once, while the unit is still shown. The later
    // wait must not run it again, and by then the event has also been raised exactly once.
    unit.OnAnimDeathEnd();
    EXPECT_EQ(deathEnds, 1);
    EXPECT_TRUE(unit.IsShown());
    world.pilot.Wait(1.5);
    EXPECT_EQ(deathEnds, 1);
    EXPECT_EQ(deathEvents, 1);

    // Stands in for the sound output and notes the clip names in the order they are played.
    struct Ear : AudioDevice {
        void PlayEffect(int, std::string_view clip, float) override { heard.emplace_back(clip); }
        std::vector<std::string> heard;
    };
    auto& ear =
        static_cast<Ear&>(world.match.Host().runtime.services.Install<AudioDevice>(std::make_shared<Ear>()));
    // Five names must lead to exactly one sound, the one that SFXType::SpellFire plays, so no
    // other name may fall back to some default clip.
    for (const char* name : {"", "Spawn", "attack", "NoSuchSound", "spellfire"})
        unit.OnAnimPlaySound(name);
    // Emptying the list lets the next Play be recorded alone, as the reference for the comparison.
    // The test thus needs no clip file's name.
    const std::vector<std::string> fromTheArt = std::exchange(ear.heard, {});
    AudioManager::Play(SFXType::SpellFire);
    ASSERT_EQ(ear.heard.size(), 1u);
    EXPECT_EQ(fromTheArt, ear.heard);
}

// The moments of the figure's clips and the end of an effect reach the unit through the forwarder on its
// figure.
TEST(UnitViews, HearTheirClipsThroughTheForwarderOnTheirFigure) {
    WorldMatch world(Showing::WorldAlone);
    world.match.Place(0, 4, Machine);
    world.pilot.Step();
    UnitView& unit = world.Unit(0, 4);
    AnimationEventForwarder* events = unit.figure->Events();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->Target(), &unit);
    // Both settings are needed for forwarded calls to show up as lines in the runtime's infos,
    // which is where they are counted.
    events->logEvents = true;
    world.match.Host().runtime.log.threshold = LogLevel::Info;
    auto& infos = world.match.Host().runtime.infos;
    // Compares whole lines, so a call to another method or for a unit of another name is not
    // counted.
    const auto forwarded = [&](std::string_view method) {
        return std::ranges::count(
            infos, Format("[AnimEventForwarder] {0} -> {1}", method, FromQt(unit.objectName())));
    };

    unit.PlayAttackAnimation({});
    world.pilot.Wait(1);
    EXPECT_EQ(forwarded("OnAnimPlaySound"), 1);
    const auto& clips = BattleVFXManager::Instance().Clips();
    unit.PlayFX(clips.Find("buff"));
    world.pilot.Wait(3);
    EXPECT_EQ(forwarded("OnFXComplete"), 1);
    EXPECT_EQ(EffectPlayer::Instance().PlayingCount(), 0);

    // A forwarder with no unit above it warns once it is asked, and then hides what it stands on.
    QQuickItem stray(unit.window()->contentItem());
    // The item under this forwarder is a plain QQuickItem directly in the window's content, so the
    // search upwards meets no UnitView.
    AnimationEventForwarder lost(&stray);
    lost.DestroySelf();
    EXPECT_FALSE(stray.isVisible());
    EXPECT_EQ(lost.Target(), nullptr);
    EXPECT_TRUE(std::ranges::any_of(world.match.Host().runtime.warnings, [](const std::string& line) {
        return line.starts_with("[AnimationEventForwarder] UnitView not found in parent hierarchy of");
    }));
}

} // namespace
} // namespace tessivar
