#include "../HudTest.h"
#include "battle/views/cards/UnitInfoCardView.h"

namespace tessivar {
namespace {

using enum BoardSide;

QRectF SceneRect(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

// What a reveal did, frame by frame, until it was gone.
struct Watch {
    const UnitInfoCardView* card = nullptr;
    double shownSeconds = 0;
    double freeFromSeconds = -1;
    QRectF firstPlace;
    QRectF lastHeldPlace;
    // The cells that it lay over while the player could act, once it had had the time to give way.
    std::set<std::string> covered;
};

// The screen of either peer, at 16:9 and at 4:3.
struct PlayedCard : testing::TestWithParam<std::tuple<int, QSize>> {
    PlayedCard() : hud(TwoPeers(), std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    static std::vector<std::string> CellsUnder(const QRectF& place) {
        std::vector<std::string> cells;
        for (const BoardSide side : {Local, Enemy})
            for (int cell = 0; cell < CellCount; ++cell)
                if (SceneRect(*LocalBattle::Board(side)->GetCellByDataIndex(cell)).intersects(place))
                    cells.push_back(Format("{0}.{1}", side == Local ? "local" : "enemy", cell));
        return cells;
    }

    // Does `play`, and follows the reveal that it leads to from its first frame. `meanwhile` runs after each.
    Watch Follow(
        const std::function<void()>& play, const std::function<void()>& meanwhile = [] {}) {
        play();
        if (!pilot.WaitUntil([&] { return pilot.Find("playedCard"); }, 2)) return {};
        const auto& card = dynamic_cast<UnitInfoCardView&>(pilot.Expect("playedCard"));
        // It fades out where it is, or in giving way.
        const double giveWaySeconds = card.fadeDuration + Runtime::FrameSeconds;
        Watch watch{.card = &card, .firstPlace = SceneRect(*card.body.Item())};
        for (; pilot.Find("playedCard") && watch.shownSeconds < 5;
             watch.shownSeconds += Runtime::FrameSeconds) {
            const QRectF place = SceneRect(*card.body.Item());
            if (card.IsShowing()) watch.lastHeldPlace = place;
            if (watch.freeFromSeconds < 0 && LocalBattle::CanProcessInput())
                watch.freeFromSeconds = watch.shownSeconds;
            if (watch.freeFromSeconds >= 0 && watch.shownSeconds - watch.freeFromSeconds >= giveWaySeconds)
                for (auto& cell : CellsUnder(place))
                    watch.covered.insert(cell);
            pilot.Step();
            meanwhile();
        }
        return watch;
    }

    HudMatch hud;
    TestMatch& match = hud.match;
    Pilot& pilot = hud.pilot;
    const int me = hud.side;
    const int foe = hud.enemy;
};

std::string ScreenName(const testing::TestParamInfo<PlayedCard::ParamType>& info) {
    const auto& [side, size] = info.param;
    return Format("{0}_{1}x{2}", side == 0 ? "Host" : "Guest", size.width(), size.height());
}

INSTANTIATE_TEST_SUITE_P(OnEitherPeer, PlayedCard,
                         testing::Combine(testing::Values(0, 1),
                                          testing::Values(QSize{1280, 720}, QSize{1024, 768})),
                         ScreenName);

// The reveal keeps its times, and is at full size until the player can act.
void ExpectGivenWay(const Watch& watch) {
    ASSERT_TRUE(watch.card) << "no card was revealed";
    ASSERT_GE(watch.freeFromSeconds, 0) << "the player could not act during the reveal";
    EXPECT_LT(watch.freeFromSeconds + watch.card->fadeDuration, watch.card->playedCardHoldDuration);
    EXPECT_THAT(watch.covered, IsEmpty());
    EXPECT_NEAR(watch.shownSeconds, watch.card->playedCardHoldDuration + watch.card->fadeDuration, 0.05);
    ASSERT_TRUE(watch.card->compactPlace);
    const QRectF compact = SceneRect(*watch.card->compactPlace.Item());
    EXPECT_GT(watch.firstPlace.width(), 1.4 * compact.width());
    EXPECT_NEAR(watch.lastHeldPlace.center().x(), compact.center().x(), 1);
    EXPECT_NEAR(watch.lastHeldPlace.center().y(), compact.center().y(), 1);
    EXPECT_NEAR(watch.lastHeldPlace.width(), compact.width(), 1);
}

TEST_P(PlayedCard, OwnCardGivesTheBoardBackOnceThePlayerCanAct) {
    hud.Arrange({CardOf(Squire)});
    hud.TapCard(0);
    ExpectGivenWay(Follow([&] { pilot.Tap("board.local.4"); }));
}

TEST_P(PlayedCard, EnemyCardGivesTheBoardBackWhenTheTurnPassesDuringIt) {
    hud.Arrange({});
    match.SetHand(foe, {CardOf(Squire)});
    match.GiveTurnTo(foe);
    const auto play = [&] {
        match.PeerOf(foe)->RequestPlayCardWithPlay(CardOf(Squire), 3, 0, TargetIndexNone, TargetIndexNone);
    };
    ExpectGivenWay(Follow(play, [&] {
        if (!LocalBattle::Input().IsMyTurn()) match.PeerOf(foe)->RequestEndTurn();
    }));
}

} // namespace
} // namespace tessivar
