#include <gmock/gmock.h>

#include "battle/views/effects/Popups.h"
#include "battle/views/unit/UnitView.h"
#include "support/world/WorldMatch.h"

namespace tessivar {
namespace {

// The pixels of the popup's red words on its burst.
int RedInkOf(WorldMatch& world, QQuickItem& words) {
    world.screen.Draw(); // The software renderer shows a kept picture one drawing late.
    const QImage& screen = world.screen.Draw();
    const QRect area = words.mapRectToScene(words.childrenRect()).toAlignedRect() & screen.rect();
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = screen.pixelColor(x, y);
            ink += pixel.red() > 120 && pixel.green() < 90 && pixel.blue() < 90 ? 1 : 0;
        }
    return ink;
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
    const int one = RedInkOf(world, words);
    EXPECT_GT(one, 20);

    popup->ShowDamage(888);
    world.pilot.Wait(0.25);
    EXPECT_GT(RedInkOf(world, words), 3 * one);
}

} // namespace
} // namespace tessivar
