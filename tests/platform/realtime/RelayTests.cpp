/*
 * Tests the relay that seats players in sessions and passes their frames on, and the message and
 * packet formats that travel through it. The relay answers by calling Deliver on its peers, so
 * each Inbox keeps copies of the frames, and the tests judge a step by the last frame that a peer
 * received. The format tests use no relay: they build bytes with the writing classes and hand them
 * to the matching readers.
 */
#include <gmock/gmock.h>

#include "platform/realtime/NetMessage.h"
#include "platform/realtime/Relay.h"
#include "platform/realtime/RelayFrame.h"
#include "platform/realtime/SessionPacket.h"
#include "platform/realtime/ShutdownReason.h"

namespace tessivar {
namespace {

using Bytes = std::vector<std::uint8_t>;
using enum RelayFrame::Kind;

struct Inbox : RelayPeer {
    void Deliver(std::span<const std::uint8_t> frame) override {
        frames.emplace_back(frame.begin(), frame.end());
    }
    // Needs at least one delivered frame, and throws if the frame does not parse. In a refusal the
    // first byte of the body is the reason.
    RelayFrame Last() const { return RelayFrame::Parse(frames.back()).value(); }
    ShutdownReason Refused() const { return static_cast<ShutdownReason>(Last().body[0]); }

    std::vector<Bytes> frames;
};

TEST(Relay, SeatsTwoToASessionAndStampsWhatItForwards) {
    // Three is the limit for the whole relay. Two players in "duel" and one in "other" reach it,
    // so the next is refused although "other" has a free seat.
    Relay relay(3);
    Inbox first, second, third, elsewhere, oneTooMany;
    ASSERT_TRUE(relay.Join(first, "duel") && relay.Join(second, "duel"));
    const PlayerRef secondPlayer = second.Last().player;
    EXPECT_FALSE(relay.Join(third, "duel"));
    EXPECT_EQ(third.Refused(), ShutdownReason::SessionFull);
    ASSERT_TRUE(relay.Join(elsewhere, "other"));
    EXPECT_FALSE(relay.Join(oneTooMany, "other"));
    EXPECT_EQ(oneTooMany.Refused(), ShutdownReason::MaxCcuReached);

    EXPECT_FALSE(relay.Forward(third, Bytes{1}));
    EXPECT_TRUE(relay.Forward(second, Bytes{7, 8}));
    EXPECT_EQ(std::pair(first.Last().kind, first.Last().player), std::pair(Data, secondPlayer));
    EXPECT_THAT(first.Last().body, testing::ElementsAre(7, 8));
    EXPECT_EQ(second.frames.size() + elsewhere.frames.size(), 2u) << "only their welcomes";

    relay.Leave(second);
    EXPECT_EQ(std::pair(first.Last().kind, first.Last().player), std::pair(PlayerLeft, secondPlayer));
}

TEST(Relay, NeverHandsOutTheReservedPlayerReferences) {
    Relay relay(2);
    Inbox resident;
    relay.Join(resident, "door");
    // More visits than 999, so that a counter handing out one reference per visit would run into
    // the reserved value. The resident keeps the session open throughout.
    for (int visit = 0; visit < 1100; ++visit) {
        Inbox visitor;
        relay.Join(visitor, "door");
        ASSERT_THAT(visitor.Last().player.value, testing::Not(testing::AnyOf(0, 999)));
        relay.Leave(visitor);
    }
}

TEST(Relay, PairsPlayersWhoNameNoSession) {
    Relay relay(10);
    std::array<Inbox, 3> peers;
    for (auto& peer : peers)
        relay.Join(peer, "");
    // The first peer's last frame tells of the second one's arrival. The third found that pair
    // full and waits alone in another session.
    EXPECT_EQ(peers[0].Last().kind, PlayerJoined);
    EXPECT_EQ(peers[1].Last().kind, Welcome);
    EXPECT_EQ(peers[2].Last().kind, Welcome);
}

// Leaving gives up all that the seat held: its user may sit down again, and a nameless session that its only
// player left is not where the next one is sent.
TEST(Relay, LeavingGivesUpTheSeatAndAQuickMatchItEmptied) {
    Relay relay(10);
    Inbox first, again;
    ASSERT_TRUE(relay.Join(first, "duel", "ana"));
    relay.Leave(first);
    EXPECT_TRUE(relay.Join(again, "duel", "ana"));

    Inbox gone, next, partner;
    relay.Join(gone, "");
    relay.Leave(gone);
    relay.Join(next, "");
    relay.Join(partner, "");
    EXPECT_EQ(next.Last().kind, PlayerJoined);
    EXPECT_EQ(partner.Last().kind, Welcome);
    // The three are again, next and partner; those who left no longer count.
    EXPECT_EQ(relay.PlayerCount(), 3u);
}

TEST(NetMessage, AReaderAcceptsOnlyWhatFitsExactly) {
    // The values read are ignored on purpose: a failed read has to be remembered and show in
    // Finished.
    const auto readsAsByteAndArray = [](const NetMessage& message) {
        NetMessageReader reader(message.Payload());
        reader.Byte();
        reader.ByteArray();
        return reader.Finished();
    };
    EXPECT_TRUE(readsAsByteAndArray(NetMessage(1).Byte(9).ByteArray(Bytes(496))));
    EXPECT_FALSE(readsAsByteAndArray(NetMessage(1).Byte(9).ByteArray(Bytes(497)))) << "over 512 bytes";
    EXPECT_FALSE(readsAsByteAndArray(NetMessage(1).Int32(256).ByteArray({}))) << "too wide for a byte";
    // The 5 is taken as the length of the array, but the single integer after it supplies just
    // four bytes.
    EXPECT_FALSE(readsAsByteAndArray(NetMessage(1).Byte(9).Int32(5).Int32(0))) << "a count beyond the end";
    EXPECT_FALSE(readsAsByteAndArray(NetMessage(1).Byte(9).Int32(-1)));
    EXPECT_FALSE(readsAsByteAndArray(NetMessage(1).Byte(9).ByteArray({}).Byte(0))) << "something left over";
}

TEST(SessionPacket, OneBadRecordSpoilsThePacket) {
    SessionPacket packet;
    packet.Add(SessionRecord::Kind::Tick, 5);
    EXPECT_TRUE(SessionPacket::Parse(packet.Bytes()));
    EXPECT_FALSE(SessionPacket::Parse(packet.Bytes().first(6)));
    // The Tick in front is still valid, yet a BlockChange of two bytes makes Parse refuse the
    // packet as a whole.
    packet.Add(SessionRecord::Kind::BlockChange, Bytes{1, 2});
    EXPECT_FALSE(SessionPacket::Parse(packet.Bytes()));
}

} // namespace
} // namespace tessivar
