/*
 * Checks what a card shows, first as the data in CardSummary and then as the CardFace item drawn
 * from QML. Tests of the data call OfCard or OfUnit directly, while the others load a face with
 * Show, set its cardId, compact or cached property, and read its labels or the drawn pixels.
 * Language and card definitions are changed through LocaleManager and UnitContent, and the summary
 * or face must pick the change up from there.
 */
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "content/effects/EffectPresets.h"
#include "content/text/LocaleManager.h"
#include "support/ui/TestScreen.h"
#include "ui/cards/CardSummary.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct CardFace : testing::Test, TestScreen {
    // The face comes without a card; a test sets cardId on it afterwards.
    QQuickItem& Show() {
        LoadQml(R"(Item { CardFace { objectName: "face" } })");
        return pilot.Expect("face");
    }
    // The name must be that of a property holding an object, since the pointer is dereferenced as
    // it comes.
    static QObject& LabelOf(const QQuickItem& face, const char* name) {
        return *face.property(name).value<QObject*>();
    }
};

TEST_F(CardFace, ListsEffectsALineEachWithAtMostThreeIconsEachOnce) {
    auto unit = UnitContent::GetDef(100).value();
    unit.hasTaunt = unit.hasCharge = true;
    unit.effects = {EffectPresets::PlayDraw(1), EffectPresets::TestamentDraw(1), EffectPresets::PlayDraw(2)};
    // The edits above were made to a copy, so they take effect for the summary once they are
    // stored here.
    UnitContent::UpdateDef(100, unit);

    const auto card = CardSummary::OfCard(100);
    // The second play effect adds no icon, and with Play, Testament and Taunt the limit of three
    // is reached, so charge gets none.
    EXPECT_THAT(card.effectIcons, ElementsAre("Effects/Play", "Effects/Testament", "Effects/Taunt"));
    // Keywords are marks only; a trigger is named where it is not the play.
    EXPECT_EQ(card.rules, unit.effects[0].GetDescription() + "<br>" + unit.effects[1].GetDescription() +
                              "<br>" + unit.effects[2].GetDescription());
    EXPECT_THAT(unit.effects[1].GetDescription(), StartsWith(unit.effects[1].GetTriggerText() + ' '));
}

TEST_F(CardFace, TellsPlainUnitsSpellsTokensAndUnknownCardsApart) {
    const auto plain = CardSummary::OfUnit(153);
    EXPECT_EQ(plain.cost, 1);
    EXPECT_THAT(plain.rules, IsEmpty());
    EXPECT_THAT(plain.effectIcons, IsEmpty());

    const auto spell = CardSummary::OfCard(1001);
    EXPECT_FALSE(spell.isUnit);
    EXPECT_EQ(spell.rules, CardContent::Get(1001).GetEffectDescription());

    const auto token = CardSummary::OfUnit(UnitId::Skeleton);
    EXPECT_TRUE(token.isUnit);
    // Holds only if both cost and rarity are zero.
    EXPECT_FALSE(token.cost || token.rarity);

    // An unknown id gives an empty summary instead of an error.
    EXPECT_THAT(CardSummary::OfCard(999).name, IsEmpty());
}

TEST_F(CardFace, FollowsTheLanguage) {
    auto& face = Show();
    face.setProperty("cardId", 100);
    EXPECT_EQ(LabelOf(face, "nameLabel").property("text"), "Explosion Imp");
    LocaleManager::Instance().SetLocale(GameLanguage::Ko);
    // The label changes without cardId being set again.
    EXPECT_EQ(LabelOf(face, "nameLabel").property("text").toString().toStdString(),
              CardContent::Get(100).name);
}

TEST_F(CardFace, ACachedFaceIsDrawnAnewWhenItChanges) {
    auto& face = Show();
    face.setProperty("cached", true);
    const auto drawn = [&](int cardId) {
        face.setProperty("cardId", cardId);
        // The software renderer shows a layer one frame late.
        screen.Draw();
        pilot.Step();
        // Copied so that a picture kept for comparison stays as it was while later calls draw.
        return screen.Draw().copy();
    };
    const QImage imp = drawn(100);
    EXPECT_NE(drawn(143), imp);
    // Going back to the first card must give its picture again and not the one cached last.
    EXPECT_EQ(drawn(100), imp);
}

TEST_F(CardFace, EveryCardsTextFitsInBothLanguagesAndBothForms) {
    auto& face = Show();
    const auto fits = [&face](const char* name) {
        const auto size = [&](const char* property) {
            return LabelOf(face, name).property(property).toReal();
        };
        // The text's own extent against the label's box, with one unit of slack for rounding.
        return size("contentWidth") <= size("width") + 1 && size("contentHeight") <= size("height") + 1;
    };
    for (const auto language : {GameLanguage::En, GameLanguage::Ko}) {
        LocaleManager::Instance().SetLocale(language);
        for (const bool compact : {false, true}) {
            face.setProperty("compact", compact);
            for (const auto& card : CardContent::GetAllCards()) {
                face.setProperty("cardId", card.cardId);
                EXPECT_TRUE(fits("nameLabel")) << card.LocalizedName();
                // The rules are measured in the full form alone; for a compact face the check
                // passes at once.
                EXPECT_TRUE(compact || fits("rulesLabel")) << card.LocalizedName();
            }
        }
    }
    EXPECT_THAT(runtime.warnings, IsEmpty());
    EXPECT_THAT(runtime.errors, IsEmpty());
}

TEST(CachedCardFace, ShowsTheCardThatItWasGivenWhileUnseen) {
    // Two ways to hide, because an item with opacity 0 still counts as visible in Qt Quick and so
    // takes another path than one with visible set to false.
    const std::tuple<const char*, QVariant, QVariant> waysToHide[] = {{"visible", false, true},
                                                                      {"opacity", 0, 1}};
    for (const auto& [property, hidden, shown] : waysToHide) {
        TestScreen screen(1, {1920, 1080});
        // The second face shows card 101 from the start and is not hidden, which makes it the
        // reference for the first.
        screen.LoadQml(R"(Rectangle {
            Item { objectName: "holder"; CardFace { objectName: "face"; cardId: 100; cached: true } }
            CardFace { x: 400; cardId: 101; cached: true }
        })");
        auto& holder = screen.pilot.Expect("holder");
        auto& face = screen.pilot.Expect("face");
        // Draws after every step, so that the cached layers get their chance to update, or to miss
        // an update, as they would on a running screen.
        screen.pilot.afterStep = [&] { screen.screen.Draw(); };
        screen.pilot.Wait(0.1);
        holder.setProperty(property, hidden);
        screen.pilot.Wait(0.1);
        // The change under test: the card is replaced while its holder is hidden.
        face.setProperty("cardId", 101);
        screen.pilot.Wait(0.1);
        holder.setProperty(property, shown);
        screen.pilot.Wait(0.1);
        const QImage& picture = screen.screen.Draw();
        // Compares the 300 by 425 area of each face, at x = 0 and at x = 400.
        EXPECT_TRUE(picture.copy(0, 0, 300, 425) == picture.copy(400, 0, 300, 425)) << property;
    }
}

} // namespace
} // namespace tessivar
