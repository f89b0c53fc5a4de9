/*
 * Compares the composed wording of effects, cards and units with what players should read. The
 * fixture supplies a locale manager set to English and one installed unit, number 7, because token
 * and summon texts look up the unit they name. After the fixed phrases, a sweep over the enums
 * looks for wording that is absent or left unfilled.
 */
#include "content/cards/CardDef.h"
#include "content/cards/UnitContent.h"
#include "content/cards/UnitDatabaseSO.h"
#include "content/effects/EffectPresets.h"
#include "content/text/LocaleManager.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using namespace EffectPresets;

class EffectText : public testing::Test {
protected:
    // Members are initialized before this body runs, so the runtime that Install needs exists
    // although it is declared further down.
    EffectText() {
        UnitContent::Install({{.unitType = 7,
                               .displayName = "늑대",
                               .displayNameEN = "Hound",
                               .maxHp = 3,
                               .atk = 2,
                               .tribe = Tribe::Beast,
                               .element = Element::Fire,
                               .attackPattern = PatternId::Square2x2,
                               .hasCharge = true,
                               .hasStealth = true,
                               .effects = {TestamentDraw(1), {}, PlayDraw(2)}}});
    }

    TestRuntime runtime;
    // Must stay below the runtime, whose persistent scene owns the manager; this is just a
    // reference to it.
    LocaleManager& locale = runtime.scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
};

TEST_F(EffectText, IsComposedOfTriggerConditionDeedAndPattern) {
    // Uses all four parts at once to fix their order in the sentence: trigger, condition, deed,
    // pattern.
    auto full = DamageSelect(3, PatternId::Plus);
    full.trigger = EffectTrigger::OnDeath;
    full.condition = EffectCondition::IfRandomChance;
    full.conditionValue = 50;
    // One bound alone reads as "2 or more", while a pair of bounds reads as "1 to 4".
    auto bounded = SummonByCost(3);
    bounded.searchFilter.minAtk = 2;
    bounded.searchFilter.minHp = 1;
    bounded.searchFilter.maxHp = 4;

    // DamageRandom takes the damage and the number of hits, and a single hit is not mentioned. For
    // a token, value is the unit type and value2 the number summoned; type 8 is not installed, so
    // its text falls back to "a token".
    const std::pair<CardEffectEntry, const char*> cases[] = {
        {full, "Testament: 50% chance: Deal 3 damage to an enemy unit [Cross]"},
        {DamageRandom(1, 1), "Deal 1 damage to a random enemy unit"},
        {DamageRandom(1, 3), "Deal 1 damage to a random enemy unit, 3 times"},
        {OnTurnEndHealSelf(2), "End of your turn: Restore 2 Health to this unit"},
        {BuffAllAllies({.attack = 1, .hp = 2}), "Give your units +1/+2"},
        {GrantTaunt(), "Give an ally Taunt"},
        {{.type = EffectType::DamageBase, .value = 2}, "Deal 2 damage to the enemy base"},
        {{.type = EffectType::HealBase, .value = 2}, "Restore 2 Health to your base"},
        {{.type = EffectType::SummonToken, .value = 7}, "Summon a 2/3 Hound"},
        {{.type = EffectType::SummonToken, .value = 7, .value2 = 2}, "Summon 2 Hounds, each 2/3"},
        {{.type = EffectType::SummonToken, .value = 8}, "Summon a token"},
        {SearchDeckByElement(Element::All), "From your deck, take a random card"},
        {bounded, "From your deck, summon a unit costing 3 or less with 2 or more Attack with 1 to 4 Health"},
    };
    for (const auto& [effect, text] : cases)
        EXPECT_EQ(effect.GetDescription(), text);
}

TEST_F(EffectText, ASummonCardReadsAsItsUnit) {
    const auto& unit = *UnitContent::TryGetDef(7);
    const CardDef card{.effects = {Summon(7)}};

    // The card's own effect is a mere summon, so the unit's effects are shown instead. The unit
    // has three entries, but the empty one in the middle adds no line.
    EXPECT_EQ(card.GetEffectDescription(), "Testament: Draw a card\nDraw 2 cards");
    EXPECT_EQ(unit.GetEffectsText(), card.GetEffectDescription());
    EXPECT_EQ(unit.GetAbilitiesText(), "Rush, Stealth, 2×2");
    EXPECT_EQ(unit.GetClassificationText(), "Beast / Fire");
}

TEST_F(EffectText, FollowsTheLanguage) {
    // The unit was installed before the switch, yet its Korean name appears, so the wording is
    // chosen when the description is asked for.
    locale.SetLocale(GameLanguage::Ko);
    const CardEffectEntry token{.type = EffectType::SummonToken, .value = 7};
    EXPECT_EQ(token.GetDescription(), "늑대 2/3 유닛을 소환합니다");
}

TEST_F(EffectText, ExistsForEveryWordOfTheVocabulary) {
    auto effect = DamageSelect(2);
    // Takes the field by reference and leaves it at the enum's last value. Later sweeps therefore
    // run on top of earlier ones; they do not cover every combination.
    const auto describeEach = [&]<typename E>(E& field) {
        for (const E value : EnumValues<E>()) {
            field = value;
            // A brace left in the text means a placeholder was not filled in.
            EXPECT_THAT(effect.GetDescription(), testing::Not(testing::HasSubstr("{")));
        }
    };
    describeEach(effect.type);
    describeEach(effect.trigger);
    describeEach(effect.condition);
    describeEach(effect.pattern);
    // Mode and filter are swept as pairs, so a phrase needed for one combination alone is reached
    // too.
    for (const auto mode : EnumValues<TargetingMode>()) {
        effect.targetingMode = mode;
        describeEach(effect.targetFilter);
    }
    // The manager gathers absent keys across the whole sweep, so one check at the end is enough.
    EXPECT_THAT(locale.MissingKeys(), testing::IsEmpty());
}

} // namespace
} // namespace tessivar
