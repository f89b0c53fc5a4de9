#include <gmock/gmock.h>

#include <QQmlComponent>

#include "battle/views/effects/Popups.h"
#include "battle/views/unit/UnitView.h"
#include "support/world/WorldMatch.h"

namespace tessivar {
namespace {

// The pixels of the popup's red words, in the upper and the lower half of where they stand.
std::pair<int, int> RedInkOf(WorldMatch& world, QQuickItem& words) {
    world.screen.Draw(); // The software renderer shows a kept picture one drawing late.
    const QImage& screen = world.screen.Draw();
    const QRect area = words.mapRectToScene(words.childrenRect()).toAlignedRect() & screen.rect();
    std::pair<int, int> ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = screen.pixelColor(x, y);
            if (pixel.red() > 120 && pixel.green() < 90 && pixel.blue() < 90)
                ++(y < area.center().y() ? ink.first : ink.second);
        }
    return ink;
}

int AllInk(std::pair<int, int> ink) {
    return ink.first + ink.second;
}

// Without a GPU the words are drawn once into a picture, which must show them, and show new ones when the
// popup is given them.
TEST(Popups, ShowTheirWordsAndTheNewOnesWhenTheyChange) {
    WorldMatch world(Showing::WorldAlone);
    world.pilot.Step();
    auto* popup = DamagePopup::CreateDynamic(world.Unit(0, 4).WorldPosition());
    ASSERT_NE(popup, nullptr);
    QQuickItem& words = *popup->popupText.Item();

    popup->ShowDamage(1);
    world.pilot.Wait(0.25);
    const int one = AllInk(RedInkOf(world, words));
    EXPECT_GT(one, 20);

    popup->ShowDamage(888);
    world.pilot.Wait(0.25);
    EXPECT_GT(AllInk(RedInkOf(world, words)), 3 * one);
}

// A T has more of its ink at the top, unless the picture of the words is turned upside down.
TEST(Popups, StandUpright) {
    WorldMatch world(Showing::WorldAlone);
    world.pilot.Step();
    auto* popup = DamagePopup::CreateDynamic(world.Unit(0, 4).WorldPosition());
    ASSERT_NE(popup, nullptr);
    popup->ShowCustom("TTT", {0.6f, 0.05f, 0.05f});
    world.pilot.Wait(0.25);
    const auto [upper, lower] = RedInkOf(world, *popup->popupText.Item());
    EXPECT_GT(upper, 2 * lower);
}

// Halfway through, a popup has risen as far as its rise curve says: three quarters by default (out-quad),
// half when the spawner asks for an even rise.
TEST(Popups, RiseAlongTheirCurve) {
    for (const auto& [ease, share] : {std::pair{Ease::OutQuad, 0.75f}, std::pair{Ease::Linear, 0.5f}}) {
        WorldMatch world(Showing::WorldAlone);
        world.pilot.Step();
        const Vec3 from = world.Unit(0, 4).WorldPosition();
        auto* popup = DamagePopup::CreateDynamic(from);
        ASSERT_NE(popup, nullptr);
        popup->riseEase = ease;
        popup->ShowDamage(3);
        world.pilot.Wait(popup->duration / 2);
        EXPECT_NEAR(popup->WorldPosition().y - from.y, share * popup->riseHeight, 0.08f) << int(ease);
    }
}

// A scene chooses the curves of the popups it makes, by their names.
TEST(Popups, TakeTheirCurvesFromTheScene) {
    WorldMatch world(Showing::WorldAlone);
    QQmlComponent scene(qmlEngine(&PopupLayer::Instance()));
    scene.setData("import Tessivar.Ui\nimport Tessivar.BattleViews\n"
                  "StatPopup { riseEase: Ease.Linear; fadeEase: Ease.OutBack }",
                  {});
    std::unique_ptr<QObject> made(scene.create());
    ASSERT_NE(made, nullptr) << FromQt(scene.errorString());
    const auto& popup = dynamic_cast<const StatPopup&>(*made);
    EXPECT_EQ(popup.riseEase, Ease::Linear);
    EXPECT_EQ(popup.fadeEase, Ease::OutBack);
    EXPECT_EQ(DamagePopup().riseEase, Ease::OutQuad);
    EXPECT_EQ(DamagePopup().fadeEase, Ease::InQuad);
}

TEST(Popups, SayTheirAmountsInTheColourAndSizeOfTheirKind) {
    WorldMatch world(Showing::WorldAlone);
    const Vec3 place = world.Unit(0, 4).WorldPosition();
    using Said = std::tuple<std::string, QColor, float>;
    const auto said = [](const FloatingText* popup) {
        return Said(FromQt(popup->text), popup->color, popup->shownFontSize);
    };
    const auto expected = [](std::string text, Color tint, float size) {
        return Said(text, ToQt(tint), size);
    };
    const Color red{1, 0.2f, 0.2f};

    auto* damage = DamagePopup::CreateDynamic(place);
    ASSERT_NE(damage, nullptr);
    damage->ShowDamage(5);
    EXPECT_EQ(said(damage), expected("-5", red, 36));
    damage->ShowDamage(5, true);
    EXPECT_EQ(said(damage), expected("-5", {1, 0.8f, 0}, 48));
    damage->ShowHeal(0);
    EXPECT_EQ(said(damage), expected("+0", {0.2f, 1, 0.2f}, 36));

    const struct {
        StatPopupType type;
        int amount;
        const char* label;
        const char* text;
        Color tint;
        float size;
    } cases[] = {
        {StatPopupType::HpDamage, -4, "", "-4", red, 36},
        {StatPopupType::AtkBuff, 2, "ATK", "+2 ATK", {1, 0.85f, 0.2f}, 28},
        {StatPopupType::AtkDebuff, 3, "ATK", "-3 ATK", {1, 0.5f, 0.2f}, 36},
        {StatPopupType::HpBuff, 1, "HP", "+1 HP", {0.2f, 1, 0.4f}, 28},
        {StatPopupType::HpHeal, 1, "HP", "+1 HP", {0.4f, 1, 0.6f}, 28},
        {static_cast<StatPopupType>(7), 2, "", "2", {1, 1, 1}, 28},
    };
    for (const auto& c : cases) {
        auto* popup = StatPopup::CreateDynamic(place);
        ASSERT_NE(popup, nullptr);
        popup->ShowStat(c.type, c.amount, c.label);
        EXPECT_EQ(said(popup), expected(c.text, c.tint, c.size)) << static_cast<int>(c.type);
    }
}

} // namespace
} // namespace tessivar
