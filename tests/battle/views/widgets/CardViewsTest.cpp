/*
 * Places card views on a test screen and checks what they show and when. BattleCardView is the
 * hand card with its presses, rules text and marks; UnitInfoCardView serves as information display
 * and as the reveal of a played or overflowing card; OverflowCardController plays the burning
 * card. Without an animator the info card runs its own fades and flights; with one it sets
 * triggers and waits to be told that they have run. Timed tests add up their waits, so changing
 * one wait shifts the checks after it.
 */
#include "WidgetTest.h"
#include "battle/views/cards/BattleCardView.h"
#include "battle/views/cards/OverflowCardController.h"
#include "battle/views/cards/UnitInfoCardView.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "content/effects/EffectPresets.h"
#include "content/text/LocaleManager.h"
#include "ui/cards/CardFaceData.h"
#include "ui/scene/Animator.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

using testing::ElementsAre;
using CardViews = WidgetTest;

const CardDef& Phoenix() {
    return CardContent::Get(CardId::Phoenix);
}

TEST_F(CardViews, ALongPressIsNoTapAndAlsoWorksOnALockedCard) {
    auto& card = Place<BattleCardView>("BattleCard { objectName: 'card' }");
    std::vector<std::string> calls;
    card.Bind(
        3, [&](int slot) { calls.push_back(Format("tap {0}", slot)); },
        [&](int slot) { calls.push_back(Format("hold {0}", slot)); }, [&] { calls.push_back("release"); });
    const auto tapThenHold = [&] {
        // A press of 0.3 s is a tap and one of 0.5 s a hold, so the limit lies between them.
        // std::exchange hands over the calls and leaves the list empty for the next round.
        pilot.TapAt({50, 50}, 0.3);
        pilot.TapAt({50, 50}, 0.5);
        return std::exchange(calls, {});
    };

    card.SetCard(Phoenix(), false, true, false);
    EXPECT_THAT(tapThenHold(), ElementsAre("tap 3", "hold 3", "release"));
    // Locked: the tap is dropped, while hold and release still report. A card showing its back,
    // below, reports nothing.
    card.SetCard(Phoenix(), false, false, true);
    EXPECT_THAT(tapThenHold(), ElementsAre("hold 3", "release"));
    card.SetBack(false);
    EXPECT_THAT(tapThenHold(), ElementsAre());
}

// A hand card says what each effect does on a line of its own, in the effect's own words, and shows at most
// three marks: the triggers first, then the keywords. A spell shows no tribe and no stats.
TEST_F(CardViews, AHandCardShowsEachEffectOnALineAndAtMostThreeMarks) {
    // Edits a copy, so nothing changes until UpdateDef stores it; that has to come before SetCard
    // is given the card.
    auto unit = UnitContent::GetDef(100).value();
    unit.hasTaunt = unit.hasCharge = unit.hasStealth = true;
    unit.effects = {EffectPresets::TestamentDraw(1), EffectPresets::PlayDraw(2)};
    UnitContent::UpdateDef(100, unit);
    auto& card = Place<BattleCardView>("BattleCard {}");
    const auto rules = [&] { return pilot.Expect("card.rules").property("text").toString().toStdString(); };
    const auto marks = [&] {
        std::vector<std::string> sprites;
        for (int icon = 0; icon < 3; ++icon)
            if (const auto* shown = pilot.Find(Format("card.effectIcon[{0}]", icon)))
                sprites.push_back(shown->property("sprite").toString().toStdString());
        return sprites;
    };

    card.SetCard(CardContent::Get(100), false, true, true);
    pilot.Step();
    EXPECT_EQ(rules(), unit.effects[0].GetDescription() + "<br>" + unit.effects[1].GetDescription());
    // Five marks compete for three places: both triggers come first, Taunt takes the third, and
    // Charge and Stealth are left out.
    EXPECT_THAT(marks(), ElementsAre("Effects/Testament", "Effects/Play", "Effects/Taunt"));
    EXPECT_TRUE(pilot.Find("card.hitPoints"));

    const auto& spell = CardContent::Get(1001);
    // The same view shows the spell after the unit, so anything left over from the unit would be
    // found.
    card.SetCard(spell, false, true, true);
    pilot.Step();
    EXPECT_EQ(rules(), spell.GetEffectDescription());
    EXPECT_FALSE(pilot.Find("card.tribe"));
    EXPECT_FALSE(pilot.Find("card.hitPoints"));

    // No SetCard follows: the card must rewrite its text by itself when the language changes.
    LocaleManager::Instance().SetLocale(GameLanguage::Ko);
    pilot.Step();
    EXPECT_EQ(rules(), KeepWordsWhole(ToQt(spell.GetEffectDescription())).toStdString());
    // Guards against a text that stayed English on both sides of the comparison above.
    EXPECT_NE(rules(), "Deal 2 damage to an enemy unit");
}

TEST_F(CardViews, AUnitWithoutACardKeepsNothingOfThePreviousOne) {
    auto& info = Place<UnitInfoCardView>("InfoCard {}");
    const auto& face = *info.property("cardFace").value<QQuickItem*>();
    // Hit points 3 of 5 count as damaged, attack 4 over a base of 2 as buffed.
    info.Show(Phoenix(), 3, 5, 4, 2);
    EXPECT_EQ(face.property("hitPointsColor"), info.damagedColor);
    EXPECT_EQ(face.property("attackColor"), info.buffedColor);

    // Hit points 6 over 5 keep the normal colour and attack 1 under 2 takes the damaged one. The
    // rules line prints 5 and 2, the second number of each pair.
    info.ShowUnitOnly("", "", 6, 5, 1, 2, Tribe::Undead);
    const auto summary = face.property("card").toMap();
    EXPECT_TRUE(summary["effectIcons"].toList().isEmpty());
    EXPECT_EQ(summary["element"], "None");
    EXPECT_EQ(face.property("name"), "Unknown Unit");
    EXPECT_EQ(face.property("rules"), "ATK:2 HP:5");
    EXPECT_EQ(face.property("hitPointsColor"), info.normalStatColor);
    EXPECT_EQ(face.property("attackColor"), info.damagedColor);
}

// An information display reads its effects one to a line and keeps taps from what lies under it; a card
// of no tribe shows no tribe mark. A reveal lets taps through.
TEST_F(CardViews, AnInformationCardReadsItsEffectsAndKeepsTheTapsOnIt) {
    auto& info = Place<UnitInfoCardView>("MouseArea { objectName: 'under'; width: 1600; height: 1200; "
                                         "property int taps: 0; onClicked: taps++ } "
                                         "InfoCard { objectName: 'info'; x: 200; y: 100; width: 300 }");
    const auto& face = *info.property("cardFace").value<QQuickItem*>();
    // The count runs on across calls: 0 after the information display, then 1 after the reveal.
    const auto tapsUnder = [&] {
        pilot.Tap("info");
        return pilot.Expect("under").property("taps").toInt();
    };
    const auto tribeShown = [&] { return pilot.Find("card.tribe") != nullptr; };

    info.Show(Phoenix());
    pilot.Wait(0.3);
    // The unit's only effect, and no line of keywords: its Charge shows as a mark.
    EXPECT_EQ(face.property("rules").toString().toStdString(),
              UnitContent::GetEffects(ToInt(CardId::Phoenix))[0].GetDescription());
    EXPECT_TRUE(tribeShown());
    EXPECT_EQ(tapsUnder(), 0);

    info.HideImmediate();
    info.ShowAsPlayedCard(CardContent::Get(CardId::Arrow), false);
    pilot.Wait(0.3);
    EXPECT_FALSE(tribeShown()) << "a spell has no tribe";
    EXPECT_EQ(tapsUnder(), 1);
}

TEST_F(CardViews, ARevealIgnoresHideAndIsReplacedByTheNext) {
    auto& info = Place<UnitInfoCardView>("InfoCard {}");
    info.ShowAsPlayedCard(Phoenix());
    info.Hide();
    pilot.Wait(0.9);
    EXPECT_TRUE(info.IsShowing());

    info.ShowAsOverflow(Phoenix());
    pilot.Wait(1.15);
    EXPECT_LT(info.body.Position().get().x, 0) << "in flight";

    // Comes in mid-flight: the body must be back in its place and opaque, and the flight that was
    // cut off must not move it again. It still holds after 0.9 s and is gone by 1.2 s.
    info.ShowAsPlayedCard(Phoenix());
    pilot.Wait(0.9);
    EXPECT_EQ(info.body.Position().get(), Vec2{});
    EXPECT_EQ(info.body.Alpha().get(), 1);
    pilot.Wait(0.3);
    EXPECT_FALSE(info.isVisible());
}

// With an animator the card shows at once and leaves its motion to the scene's animations, whose ends hide
// it; a reveal holds only once its show has run.
TEST_F(CardViews, AnAnimatorRunsTheShowsAndTheRevealsThroughItsTriggers) {
    auto& info = Place<UnitInfoCardView>("InfoCard { animator: clips } Animator { id: clips }");
    ASSERT_NE(info.animator.Get(), nullptr);
    Animator& clips = *info.animator;
    // take clears a trigger as it reads it, so each call reports only those set since the last
    // one. The names come out in the order of this list, not in the order they were set.
    const auto set = [&] {
        std::string names;
        for (const char* name : {"Show", "Appear", "Discard", "Burn", "Hide"})
            if (clips.take(name)) names += std::string(names.empty() ? "" : " ") + name;
        return names;
    };

    info.ShowInstant(Phoenix());
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.body.Alpha().get(), 1);
    EXPECT_EQ(set(), "Appear");
    info.Hide();
    pilot.Wait(1);
    EXPECT_EQ(set(), "Hide");
    EXPECT_TRUE(info.isVisible()) << "until its hide has run";
    info.OnAnimationComplete();
    EXPECT_FALSE(info.isVisible());

    info.Show(Phoenix());
    EXPECT_EQ(set(), "Show Appear");
    info.ShowAsPlayedCard(Phoenix());
    EXPECT_EQ(set(), "Show Appear");
    pilot.Wait(3);
    EXPECT_TRUE(info.isVisible()) << "no hold of its own";
    // The hold starts here, not at ShowAsPlayedCard: 0.1 s before its end no trigger is set, 0.1 s
    // after it Discard is.
    info.OnShowComplete();
    pilot.Wait(info.playedCardHoldDuration - 0.1f);
    EXPECT_EQ(set(), "");
    pilot.Wait(0.2);
    EXPECT_EQ(set(), "Discard");
    info.OnDiscardComplete();
    EXPECT_FALSE(info.isVisible());

    info.ShowAsOverflow(Phoenix());
    EXPECT_TRUE(info.burning);
    set();
    info.OnShowComplete();
    info.OnAppearComplete();
    pilot.Wait(info.overflowHoldDuration + 0.1f);
    // An overflow sets Burn beside Discard, where a played card sets Discard alone.
    EXPECT_EQ(set(), "Discard Burn");
    EXPECT_TRUE(info.isVisible());
}

// A card of 300 x 425 in the middle, and a corner of half its size.
constexpr auto CardAndCorner =
    "InfoCard { x: 800; y: 400; width: 300; compactPlace: corner }"
    "Item { id: corner; objectName: 'corner'; x: 20; y: 10; width: 150; height: 212.5 }";

// Maps to scene coordinates, so that items with different parents and scales can be compared.
QRectF Where(const Widget& widget) {
    return widget.Item()->mapRectToScene(widget.Item()->boundingRect());
}

TEST_F(CardViews, ARevealThatGivesWayKeepsItsTimesInTheCompactPlace) {
    auto& info = Place<UnitInfoCardView>(CardAndCorner);
    const QRectF corner = Where(&pilot.Expect("corner"));
    info.ShowAsPlayedCard(Phoenix());
    pilot.Wait(0.5);
    info.GiveWay();
    pilot.Wait(0.2);
    // Asked again 0.2 s after the first call, the card must neither start its move over nor hold
    // longer: 0.9 s into the reveal it fills the corner.
    info.GiveWay();
    pilot.Wait(0.2);
    EXPECT_EQ(Where(info.body), corner);
    EXPECT_EQ(info.body.Alpha().get(), 1);

    // At 1.1 s it is fading and by 1.2 s it is gone, the same times as for a reveal that stays in
    // its place.
    pilot.Wait(0.2);
    EXPECT_TRUE(corner.contains(Where(info.body))) << "it fades where it is";
    EXPECT_LT(info.body.Alpha().get(), 1);
    pilot.Wait(0.1);
    EXPECT_FALSE(info.isVisible());

    info.ShowAsPlayedCard(Phoenix());
    pilot.Wait(0.3);
    EXPECT_EQ(Where(info.body), Where(info.Self())) << "the next reveal starts in its own place";
}

TEST_F(CardViews, OnlyAHeldRevealGivesWay) {
    auto& info = Place<UnitInfoCardView>(CardAndCorner);
    // Nothing is shown yet, so this call must leave no trace on the display that follows.
    info.GiveWay();
    info.Show(Phoenix());
    info.GiveWay();
    pilot.Wait(0.4);
    EXPECT_EQ(Where(info.body), Where(info.Self())) << "an information display";

    info.ShowAsOverflow(Phoenix());
    pilot.Wait(1);
    info.GiveWay();
    pilot.Wait(0.15);
    EXPECT_LT(info.body.Position().get().x, 0) << "a flight to the discard pile";
    EXPECT_LT(info.body.Position().get().y, 0);
}

TEST_F(CardViews, ShowingDuringTheFadeOutKeepsTheCard) {
    auto& info = Place<UnitInfoCardView>("InfoCard {}");
    // Toggle returns whether the card is now being shown.
    EXPECT_TRUE(info.Toggle(Phoenix()));
    EXPECT_FALSE(info.Toggle(Phoenix()));
    pilot.Step();
    // One frame into the fade-out, so the end of that fade must not hide the card shown anew.
    EXPECT_TRUE(info.Toggle(Phoenix()));
    pilot.Wait(1);
    EXPECT_TRUE(info.isVisible());
}

TEST_F(CardViews, TheBurningCardRefusesASecondAndHidesByItselfWithoutAnimations) {
    auto& overflow = Place<OverflowCardController>("OverflowCardController {}");
    overflow.ShowOverflow(Phoenix());
    pilot.Wait(2.4);
    // Refused, and without effect on the run in progress, which is over 0.2 s later, at 2.6 s in
    // total.
    overflow.ShowOverflow(Phoenix());
    EXPECT_THAT(std::exchange(runtime.warnings, {}), ElementsAre("[OverflowCard] Already playing, skipping"));
    pilot.Wait(0.2);
    EXPECT_FALSE(overflow.IsPlaying());
    EXPECT_FALSE(overflow.isVisible());
}

} // namespace
} // namespace tessivar
