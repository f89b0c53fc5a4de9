// A change whose answer is lost, and the lobby's own messages, are announced over whatever screen the player
// is on; the notice must leave that screen readable and every control of it free.
#include <functional>
#include <sstream>

#include <QQuickItem>
#include <gtest/gtest.h>

#include "backend/player/UserDataManager.h"
#include "drive/Drive.h"
#include "drive/Script.h"
#include "lobby/LobbyStatus.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/ui/Visibility.h"

namespace tessivar {
namespace {

struct Screen {
    const char* name;
    // From the lobby to the screen and back; `root` names an item of the screen, whose parent holds all of
    // it.
    const char* steps;
    const char* back;
    const char* root;
    // The lobby's own messages show there; the deck builder keeps its strip for its own.
    bool lobbyMessages = true;
};

constexpr Screen Screens[] = {
    {"home", "wait 0", "wait 0", "lobby.battle"},
    {"shop", "tap lobby.shop\n ready shop.purchase", "tap shop.back", "shop"},
    {"decks", "tap lobby.decks\n ready decks.edit", "tap decks.back", "decks"},
    {"builder", "tap lobby.decks\n tap decks.edit\n ready builder.clear", "tap builder.back\n tap decks.back",
     "builder", false},
    {"campaign", "tap lobby.campaign\n wait 1", "tap campaign.back", "campaign"},
};

// The screen's own part of the window: for the home, the lobby's panel that holds `root`.
QQuickItem& ScreenOf(QQuickItem& named) {
    QQuickItem* item = &named;
    if (named.objectName() == "lobby.battle") {
        while (item->parentItem() && item->parentItem()->objectName() != "lobby")
            item = item->parentItem();
        return *item;
    }
    return *item->parentItem();
}

bool Within(const QQuickItem& item, const QQuickItem& ancestor) {
    for (const auto* up = &item; up; up = up->parentItem())
        if (up == &ancestor) return true;
    return false;
}

bool IsPanel(const QQuickItem& item) {
    for (const auto* type = item.metaObject(); type; type = type->superClass())
        if (QString(type->className()).startsWith("Panel_QML")) return true;
    return false;
}

// What a player reads or taps there: its texts, its named controls that take a press, and the gold-trimmed
// panels of its main areas, whose frames a notice would cut into.
std::vector<QQuickItem*> ReadOrTapped(QQuickItem& screen) {
    std::vector<QQuickItem*> found;
    for (auto* item : ShownItems(screen)) {
        if (item->size().isEmpty()) continue;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (!IsOnScreen(*item, centre)) continue;
        const bool text =
            (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) && !TextOf(*item).empty();
        const bool control = !item->objectName().isEmpty() && item->isEnabled() &&
                             item->acceptedMouseButtons() != Qt::NoButton;
        const bool panel = IsPanel(*item) && item->property("kind").toInt() == 0;
        if (text || control || panel) found.push_back(item);
    }
    return found;
}

// A notice over every screen: the item that shows it, and how it is made to come and to go.
struct Notice {
    const char* name;
    std::function<void()> show, end;
};

const Notice ChangeNotice{"change.notice", [] { UserDataManager::Instance().OnChangeUnconfirmed(); },
                          [] { UserDataManager::Instance().OnChangeSettled(true); }};
// The longest of the lobby's own messages.
const Notice LobbyMessage{
    "lobby.status",
    [] { FindComponent<LobbyStatus>()->SetStatus(Worded("lobby.match.reason.IncompatibleVersion")); },
    [] { FindComponent<LobbyStatus>()->SetStatus(Verbatim("")); }};

// Each notice alone, and both at once in either order.
const std::vector<Notice> Shown[] = {
    {ChangeNotice}, {LobbyMessage}, {ChangeNotice, LobbyMessage}, {LobbyMessage, ChangeNotice}};

struct NoticePlace : testing::TestWithParam<std::tuple<QSize, const char*>> {};

TEST_P(NoticePlace, CoversNothingThatIsReadOrTapped) {
    const auto [size, language] = GetParam();
    const TemporaryFolder folder;
    Drive drive({.dataDir = folder.Path(), .seed = 1}, size);
    Pilot& pilot = drive.GetPilot();
    const auto run = [&](const std::string& commands) {
        std::istringstream script(commands);
        RunScript(drive, script, "tests/journeys/lobby/inline");
    };
    run(std::string("include onboarded.steps\n profile {\"shopUnlocked\": true}\n language ") + language);

    for (const auto& screen : Screens)
        for (const auto& notices : Shown) {
            SCOPED_TRACE(
                Format("{0} then {1} on {2}", notices.front().name, notices.back().name, screen.name));
            run(screen.steps);
            pilot.Wait(1);
            for (const auto& notice : notices) {
                notice.show();
                pilot.Wait(0.25);
            }
            std::vector<QRectF> taken;
            for (const auto& notice : notices) {
                if (notice.name == std::string_view(LobbyMessage.name) && !screen.lobbyMessages) {
                    EXPECT_FALSE(pilot.Find(notice.name));
                    continue;
                }
                const QQuickItem& shown = pilot.Expect(notice.name, "");
                const QRectF area = shown.mapRectToScene(shown.boundingRect());
                EXPECT_TRUE(QRectF(QPointF(), size).contains(area)) << notice.name << " leaves the window";
                for (const auto& other : taken)
                    EXPECT_FALSE(area.intersects(other)) << notice.name << " covers another notice";
                taken.push_back(area);
                for (auto* item : ReadOrTapped(ScreenOf(pilot.Expect(screen.root)))) {
                    if (Within(*item, shown)) continue;
                    EXPECT_FALSE(area.intersects(item->mapRectToScene(item->boundingRect())))
                        << notice.name << " covers " << Describe(*item) << " \"" << TextOf(*item) << "\"";
                }
            }
            for (const auto& notice : notices)
                notice.end();
            run(Format("{0}\n ready lobby.battle", screen.back));
            for (const auto& notice : notices)
                run(Format("gone {0}", notice.name));
        }
}

INSTANTIATE_TEST_SUITE_P(, NoticePlace,
                         testing::Combine(testing::Values(QSize(1280, 720), QSize(1024, 768)),
                                          testing::Values("en", "ko")));

} // namespace
} // namespace tessivar
