// Two real games through the relay, with the master's traffic to the guest rewritten on the way: forged
// records, rewritten block words, bit flips, silence. Whatever arrives, the guest reaches a result, or
// "Connection lost" (no win, no loss), within a bound.
#include <gmock/gmock.h>

#include <cstddef>
#include <functional>

#include "net/flow/StallWatch.h"
#include "platform/realtime/LittleEndian.h"
#include "platform/realtime/RelayFrame.h"
#include "platform/realtime/SessionPacket.h"
#include "support/net/Autoplayer.h"
#include "support/net/Playout.h"

namespace tessivar {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Record(SessionRecord::Kind kind, const Bytes& body) {
    Bytes record{static_cast<std::uint8_t>(kind)};
    AppendLittleEndian(record, static_cast<std::uint16_t>(body.size()));
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

Bytes Word(std::int32_t value) {
    Bytes word;
    AppendLittleEndian(word, value);
    return word;
}

// A change of one word of the block.
Bytes BlockChange(std::size_t offset, std::int32_t value) {
    Bytes body{static_cast<std::uint8_t>(offset / 4)};
    AppendLittleEndian(body, value);
    return Record(SessionRecord::Kind::BlockChange, body);
}

Bytes LoadScene(int buildIndex) {
    return Record(SessionRecord::Kind::LoadScene, Word(buildIndex));
}

// Both games play on shipped decks; the turns are short so that a match without the guest's moves ends too.
MatchSetup HostileSetup(std::uint64_t seed) {
    const TestRuntime content;
    auto setup = RandomMatchSetup(seed, AllShippedDecks(), true);
    setup.delaySeconds = 0.05;
    setup.speedMode = false;
    setup.settings.turnDurationSeconds = 10;
    setup.settings.log = false;
    return setup;
}

struct HostileMaster : testing::Test {
    // `rewrite` sees the body of each frame that carries the master's packet to the guest.
    void RewriteMastersFrames(std::function<void(Bytes& packet)> rewrite) {
        match.Network().RewriteFramesTo(1, [this, rewrite](Bytes& frame) {
            const auto parsed = RelayFrame::Parse(frame);
            if (!parsed || parsed->kind != RelayFrame::Kind::Data || parsed->player != host.Player()) return;
            Bytes packet(parsed->body.begin(), parsed->body.end());
            rewrite(packet);
            RelayFrame{RelayFrame::Kind::Data, parsed->player, packet}.WriteTo(frame);
        });
    }

    // Adds `records` to the master's next packet, `times` packets in a row.
    void Inject(const Bytes& records, int times = 1) {
        RewriteMastersFrames([records, left = times](Bytes& packet) mutable {
            if (left-- > 0) packet.insert(packet.end(), records.begin(), records.end());
        });
    }

    bool GuestIsDone() const { return guest.didWin.has_value(); }
    bool GuestLostConnection() { return guest.didWin == false && guest->LastMatchLostConnection(); }

    // Runs until the guest has a result, and gives the seconds that took.
    double SecondsUntilTheGuestIsDone(double limit) {
        double elapsed = 0;
        for (; elapsed < limit && !GuestIsDone(); elapsed += Runtime::FrameSeconds)
            match.Step();
        return elapsed;
    }

    TestMatch match{HostileSetup(3)};
    TestPeer& host = match.Host();
    TestPeer& guest = match.Guest();
};

TEST_F(HostileMaster, ASeatRewrittenBeforeLeavingStillGivesTheGuestItsWin) {
    match.StartPlaying();
    Inject(BlockChange(offsetof(BattleState, player), 777));
    match.RunFor(1);
    EXPECT_EQ(guest->Player0(), host.Player());
    host->RequestLeaveToLobby();
    EXPECT_LT(SecondsUntilTheGuestIsDone(5), 1);
    EXPECT_EQ(guest.didWin, true);
    EXPECT_FALSE(guest->LastMatchLostConnection());
}

struct BadRecord {
    const char* name;
    Bytes records;
};

void PrintTo(const BadRecord& record, std::ostream* out) {
    *out << record.name;
}

const BadRecord BadRecords[] = {
    {"SpawnWithATwelveByteBlock", Record(SessionRecord::Kind::Spawn, Bytes(12, 0))},
    {"SpawnOfAnotherObject", Record(SessionRecord::Kind::Spawn,
                                    [] {
                                        Bytes body = Word(99);
                                        body.resize(4 + sizeof(BattleState));
                                        return body;
                                    }())},
    {"LoadOfTheBootScene", LoadScene(0)},
    {"LoadOfTheTitle", LoadScene(2)},
    {"LoadOfTheLobbyMidMatch", LoadScene(1)},
    {"LoadOfAnotherBattleMidMatch", LoadScene(3)},
    {"LoadOfNoScene", LoadScene(-7)},
    {"ChangeBeyondTheBlock", BlockChange(std::size_t{4} * 200, 1)},
    {"SeatOfAStranger", BlockChange(offsetof(BattleState, player) + 4, 12345)},
    {"BothSeatsTheSame", BlockChange(offsetof(BattleState, player) + 4, 1)},
    {"WinnerWhoIsNotThere", BlockChange(offsetof(BattleState, winner), 555)},
    {"PhaseBeyondTheLast", BlockChange(offsetof(BattleState, currentPhase), 77)},
    {"TurnOfAThirdSide", BlockChange(offsetof(BattleState, currentTurnSide), 5)},
    {"MalformedPacket", Bytes{9, 200, 0}},
    // A flipped high bit: every timer would run out at once, and the guest leave at the match's end unshown.
    {"TickFarAhead", Record(SessionRecord::Kind::Tick, Word(1 << 24))},
};

struct HostileRecord : HostileMaster, testing::WithParamInterface<BadRecord> {};

// One bad record is dropped and the match goes on; the next honest departure still gives the guest its win.
TEST_P(HostileRecord, IsDroppedAndTheMatchGoesOn) {
    match.StartPlaying();
    const BattleState before = guest.State();
    Inject(GetParam().records);
    match.RunFor(2);
    EXPECT_THAT(guest.runtime.warnings, testing::Contains(testing::HasSubstr("[Session] Dropped")));
    ASSERT_TRUE(guest.IsInBattle());
    EXPECT_EQ(guest.runtime.scenes.ActiveName(), "Battle");
    EXPECT_EQ(guest->Player0(), before.player[0]);
    EXPECT_EQ(guest->Player1(), before.player[1]);
    EXPECT_EQ(guest->CurrentPhase(), GamePhase::Playing);
    EXPECT_FALSE(GuestIsDone());

    host->RequestLeaveToLobby();
    EXPECT_LT(SecondsUntilTheGuestIsDone(5), 1);
    EXPECT_EQ(guest.didWin, true);
}

// A master that keeps it up is left as a broken link would be.
TEST_P(HostileRecord, SentOverAndOverEndsTheMatchAsConnectionLost) {
    match.StartPlaying();
    Inject(GetParam().records, SessionRunner::MaxRefusedRecords + 1);
    // The master sends a packet at least four times a second.
    EXPECT_LT(SecondsUntilTheGuestIsDone(10), 0.25 * (SessionRunner::MaxRefusedRecords + 2));
    EXPECT_TRUE(GuestLostConnection());
}

INSTANTIATE_TEST_SUITE_P(Each, HostileRecord, testing::ValuesIn(BadRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a block that it can take, the battle could never spawn: the guest leaves the session at once.
TEST_F(HostileMaster, ASpawnThatSeatsAStrangerIsLeftAtOnce) {
    match.StartPlaying();
    RewriteMastersFrames([](Bytes& packet) {
        for (std::size_t at = 0; at + 3 <= packet.size();) {
            const std::size_t size = LoadLittleEndian<std::uint16_t>(&packet[at + 1]);
            if (packet[at] == static_cast<std::uint8_t>(SessionRecord::Kind::Spawn))
                StoreLittleEndian(&packet[at + 3 + 4 + offsetof(BattleState, player)], std::int32_t{777});
            at += 3 + size;
        }
    });
    host.Match()->block.SetMatchEnded(true);
    InRuntime(host.runtime, *host.runner)->LoadScene(SceneManager::BuildIndexOf("Battle"));
    match.RunFor(1);
    EXPECT_TRUE(guest.runner->HasShutDown());
    EXPECT_FALSE(guest.IsInBattle());
    EXPECT_THAT(guest.runtime.warnings, testing::Contains(testing::HasSubstr("who is not in the session")));
}

// A master that still holds the session but says nothing more: within the turn and a resolution's time.
TEST_F(HostileMaster, AMasterThatFallsSilentIsLeftWithinTheLongestHonestWait) {
    match.StartPlaying();
    RewriteMastersFrames([](Bytes& packet) { packet.clear(); });
    const double limit = host->TurnDurationSeconds() + StallWatch::ResolutionAllowanceSeconds;
    const double took = SecondsUntilTheGuestIsDone(3 * limit);
    EXPECT_GT(took, limit - 1);
    EXPECT_LT(took, limit + 2);
    EXPECT_TRUE(GuestLostConnection());
}

TEST_F(HostileMaster, ASurrenderThatTheMasterIgnoresStillTakesTheGuestOut) {
    match.StartPlaying();
    match.Network().RewriteFramesTo(0, [](Bytes& frame) {
        if (frame[0] == static_cast<std::uint8_t>(RelayFrame::Kind::Data)) frame.clear();
    });
    guest->RequestSurrender();
    const double took = SecondsUntilTheGuestIsDone(30);
    EXPECT_GT(took, StallWatch::SurrenderAnswerSeconds - 0.5);
    EXPECT_LT(took, StallWatch::SurrenderAnswerSeconds + 1);
    EXPECT_TRUE(GuestLostConnection());
}

// Over whole matches, 30% of the master's packets have one to three bits flipped. The master plays at random
// and the guest ends each turn that it sees as its own.
TEST(HostileMasterFuzz, EveryMatchWithFlippedBitsEndsForTheGuest) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        TestMatch match(HostileSetup(seed));
        TestPeer& host = match.Host();
        TestPeer& guest = match.Guest();
        match.StartPlaying();
        Random flips(seed);
        match.Network().RewriteFramesTo(1, [&](Bytes& frame) {
            if (frame.size() <= RelayFrameHeaderSize ||
                frame[0] != static_cast<std::uint8_t>(RelayFrame::Kind::Data) || flips.Range(0, 10) >= 3)
                return;
            for (int bit = flips.Range(1, 4); bit > 0; --bit) {
                const auto at = static_cast<std::size_t>(
                    flips.Range(static_cast<int>(RelayFrameHeaderSize), static_cast<int>(frame.size())));
                frame[at] ^= static_cast<std::uint8_t>(1 << flips.Range(0, 8));
            }
        });

        Random moves(seed);
        double elapsed = 0;
        const double limit = 1200;
        for (int frame = 0; elapsed < limit && !guest.didWin; ++frame, elapsed += Runtime::FrameSeconds) {
            match.Step();
            if (frame % 30 != 0) continue;
            if (host.IsInBattle() && !host.State().matchEnded && host->IsLocalPlayerTurn() &&
                match.IsQuiet()) {
                const auto scope = host.runtime.Enter();
                MakeMove(host.Manager(), ChooseRandomMove(host.Manager(), moves));
            }
            if (guest.IsInBattle() && !guest.State().matchEnded && guest->IsLocalPlayerTurn())
                guest->RequestEndTurn();
        }
        EXPECT_TRUE(guest.didWin.has_value()) << "seed " << seed << ": no result after " << elapsed << " s";
    }
}

} // namespace
} // namespace tessivar
