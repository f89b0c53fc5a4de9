/*
 * Plays whole matches from seeds and watches them with the invariants, then damages a match on
 * purpose to show that the invariants notice. The seed decides the host's deck, the style of play
 * and the course of the match, so a failing seed can be played again. The fixture runs each seeded
 * test under the four combinations of its two flags.
 */
#include <gmock/gmock.h>

#include "support/net/MatchInvariants.h"
#include "support/net/Playout.h"
#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using testing::HasSubstr;
using testing::Optional;

class SeededMatches : public testing::TestWithParam<std::tuple<bool, bool>> {
protected:
    // The seed picks the deck by its remainder, so seeds 0 to size - 1 give each deck to the host
    // once. Seeds divisible by 3 play greedily and the others at random.
    Playout Play(std::uint64_t seed, bool keepsQueuePauses = false) const {
        auto setup = RandomMatchSetup(seed, decks, std::get<0>(GetParam()));
        setup.speedMode = std::get<1>(GetParam());
        setup.hostDeck = decks[seed % decks.size()].cards;
        if (keepsQueuePauses) setup.prepare = [](TestPeer& peer) { peer.keepsQueuePauses = true; };
        TestMatch match(setup);
        return PlayOut(match, {.style = seed % 3 == 0 ? PlayStyle::Greedy : PlayStyle::Random, .seed = seed});
    }

    // Declared before the decks, so that the runtime exists when they are gathered.
    TestRuntime content;
    std::vector<NamedDeck> decks = AllShippedDecks();
};

TEST_P(SeededMatches, EveryShippedDeckPlaysToTheEndUnderTheInvariants) {
    for (std::uint64_t seed = 0; seed < decks.size(); ++seed) {
        const auto playout = Play(seed, seed % 8 == 0);
        EXPECT_EQ(playout.fault, std::nullopt) << "seed " << seed;
        EXPECT_NE(playout.winnerSide, -1) << "seed " << seed;
    }
}

TEST_P(SeededMatches, TheSameSeedGivesTheSameMatch) {
    EXPECT_EQ(Play(7).fingerprint, Play(7).fingerprint);
    // Adding three times the number of decks keeps both remainders: the same host deck, and the
    // random style as for 7. The difference must then come from the seed itself.
    EXPECT_NE(Play(7).fingerprint, Play(7 + 3 * decks.size()).fingerprint);
}

INSTANTIATE_TEST_SUITE_P(PeersAndSpeed, SeededMatches, testing::Combine(testing::Bool(), testing::Bool()));

TEST(Invariants, NoticeALostCardACorruptCellAndPeersThatDisagree) {
    // Each case pairs one kind of damage with words the complaint must contain. Popping a card
    // leaves 29 of side 1's cards, a unit type written into an empty cell makes cell 3
    // inconsistent, and the last two change the guest alone, so that it no longer matches the
    // host.
    const std::pair<std::function<void(TestMatch&)>, const char*> cases[] = {
        {[](TestMatch& match) { match.Host().Match()->piles.draw[1].Pop(); }, "29 cards"},
        {[](TestMatch& match) {
             BoardCell cell = match.Host().Match()->state.board[0][3];
             cell.unitType = 1;
             match.Host().Match()->block.SetBoard0(3, cell);
         },
         "cell 3"},
        {[](TestMatch& match) { match.Guest().Match()->block.SetTurnEventId(9); }, "blocks differ"},
        {[](TestMatch& match) { match.Guest().Components().mirror.SpawnUnit(0, 0, 1, 1, 1); },
         "mirror differs"}};
    for (const auto& [damage, complaint] : cases) {
        TestMatch match(practice::TwoPeers());
        match.StartPlaying();
        const MatchInvariants invariants(match);
        // The match must be sound before the damage, or the complaint could have another cause.
        ASSERT_EQ(invariants.FindBroken(), std::nullopt);
        damage(match);
        EXPECT_THAT(invariants.FindBroken(), Optional(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace tessivar
