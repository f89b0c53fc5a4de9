/*
 * Checks the data behind battle animation: how a curve is parsed and sampled, how long unit states
 * last, and which clip an effect lookup settles on. Tests that read the shipped tables first
 * create a TestRuntime and assert that Shipped() gives something before they dereference it. The
 * fallback tests need no runtime: they build small tables of empty clips and compare the pointer a
 * lookup returns with the one Find gives for the expected key.
 */
#include <gtest/gtest.h>

#include "battle/views/clips/EffectClips.h"
#include "battle/views/clips/UnitClips.h"
#include "content/cards/UnitDef.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    // A key is a value, optionally led by its time and a colon: 0.1:1 is value 1 at time 0.1.
    // Outside the keys the nearest end holds, so At(-1) and At(2) both give 0.
    const Curve curve = *Curve::Parse("0 0.1:1 0.9:1 0");
    EXPECT_EQ(curve.At(-1), 0);
    EXPECT_FLOAT_EQ(curve.At(0.1f), 1);
    EXPECT_EQ(curve.At(2), 0);
    for (int step = 0; step <= 100; ++step) {
        EXPECT_GE(curve.At(static_cast<float>(step) / 100), 0);
        // Smooth interpolation could bulge above 1 on the flat stretch from 0.1 to 0.9; the extra
        // 0.0001 only allows for float rounding.
        EXPECT_LE(curve.At(static_cast<float>(step) / 100), 1.0001f);
    }
    // Two bare values are spread over 0 to 1 and joined by a straight line: 2 + 0.25 * (4 - 2) =
    // 2.5.
    EXPECT_FLOAT_EQ(Curve::Parse("2 4")->At(0.25f), 2.5f);
    for (const char* malformed : {"", "1  2", "one", "0.5:1 0.5:2", "0 1:", "nan"})
        EXPECT_FALSE(Curve::Parse(malformed)) << malformed;
}

TEST(UnitClips, EveryTribeMovesWithinTheVisualizersLimits) {
    const TestRuntime runtime;
    ASSERT_TRUE(UnitClips::Shipped());
    for (const Tribe tribe : EnumValues<Tribe>()) {
        const UnitController& controller = *UnitClips::Shipped()->ControllerFor({.tribe = tribe});
        // Only the first entry spells out std::pair: the element type is deduced from it and the
        // other braced entries convert to it.
        for (const auto& [state, limit] : {std::pair{"breathing", 9.f},
                                           {"Actionable", 9.f},
                                           {"Attack", 0.7f},
                                           {"Hit", 0.55f},
                                           {"Death", 0.5f}}) {
            ASSERT_TRUE(controller.Find(state)) << controller.name << state;
            EXPECT_LE(controller.Find(state)->length, limit) << controller.name << state;
        }
    }
    // The override wins over the tribe.
    EXPECT_EQ(UnitClips::Shipped()->ControllerFor({.tribe = Tribe::Beast, .animatorOverride = "Flyer"})->name,
              "Flyer");
}

TEST(EffectClips, EachElementHasItsOwnSpellSummonAndImpact) {
    const TestRuntime runtime;
    ASSERT_TRUE(EffectClips::Shipped());
    const EffectClips& clips = *EffectClips::Shipped();
    for (const Element element :
         {Element::Light, Element::Dark, Element::Water, Element::Fire, Element::Nature})
        for (const EffectClip* clip :
             {clips.GetSpellClipByElement(element), clips.GetSummonClip(element),
              clips.GetImpactClip(Tribe::None, element), clips.GetImpactClip(Tribe::Demon, element)})
            for (const EffectLayer& layer : clip->layers)
                EXPECT_TRUE(layer.sprite.ends_with(EnumName(element))) << layer.sprite;
}

TEST(EffectClips, AMissingClipFallsBack) {
    EffectClips clips{.clips = {{"buff", {}}, {"hit", {}}, {"spell", {}}, {"spell.Fire", {}}}};
    EXPECT_EQ(clips.GetSpellClipByElement(Element::Water), clips.Find("spell"));
    // A summon borrows the spell clip made for its element but not the plain one: Fire gets
    // spell.Fire, while Water passes over spell and ends at buff.
    EXPECT_EQ(clips.GetSummonClip(Element::Fire), clips.Find("spell.Fire"));
    EXPECT_EQ(clips.GetSummonClip(Element::Water), clips.Find("buff"));
    EXPECT_EQ(clips.GetImpactClip(Tribe::Beast, Element::Fire), clips.Find("hit"));
}

TEST(EffectClips, ABlowAsksOnlyItsTribesSetAndElseTakesTheDefaultImpact) {
    EffectClips clips{
        .clips = {
            {"hit", {}}, {"impact", {}}, {"impact.Fire", {}}, {"blow.Beast", {}}, {"blow.Beast.Fire", {}}}};
    // Naming a tribe shuts out the default set's element clips: Human with Fire has no blow of its
    // own and takes plain impact, while Tribe::None reaches impact.Fire.
    const struct {
        Tribe tribe;
        Element element;
        const char* clip;
    } cases[] = {
        {Tribe::Beast, Element::Fire, "blow.Beast.Fire"}, {Tribe::Beast, Element::None, "impact"},
        {Tribe::Beast, Element::Water, "impact"},         {Tribe::Human, Element::Fire, "impact"},
        {Tribe::None, Element::Fire, "impact.Fire"},      {Tribe::None, Element::None, "impact"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clips.GetImpactClip(c.tribe, c.element), clips.Find(c.clip))
            << EnumName(c.tribe) << ' ' << EnumName(c.element);
}

TEST(EffectClips, AnImpactByElementAloneTakesTheFirstSetThatHasOne) {
    EffectClips clips{.clips = {{"hit", {}},
                                {"impact", {}},
                                {"impact.Fire", {}},
                                {"blow.Beast", {}},
                                {"blow.Beast.Fire", {}},
                                {"blow.Beast.Water", {}},
                                {"blow.Human.Dark", {}}}};
    // The default set is asked first, so Fire gives impact.Fire although Beast has a Fire blow
    // too. Dark ends at impact despite blow.Human.Dark, because Human lacks the bare blow.Human
    // and so has no set.
    for (const auto& [element, clip] : {std::pair{Element::Fire, "impact.Fire"},
                                        {Element::Water, "blow.Beast.Water"},
                                        {Element::Dark, "impact"},
                                        {Element::None, "impact"}})
        EXPECT_EQ(clips.GetImpactClipByElement(element), clips.Find(clip)) << EnumName(element);
    clips.clips.erase("impact");
    EXPECT_EQ(clips.GetImpactClipByElement(Element::Light), clips.Find("hit"));
    ASSERT_TRUE(clips.GetTribeImpactSet(Tribe::Beast));
    EXPECT_EQ(clips.GetTribeImpactSet(Tribe::Beast)->impacts->GetClip(Element::Water),
              clips.Find("blow.Beast.Water"));
    EXPECT_FALSE(clips.GetTribeImpactSet(Tribe::Human)) << "a tribe without its own blow has no set";
}

} // namespace
} // namespace tessivar
