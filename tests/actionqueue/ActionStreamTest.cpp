/*
 * Pins down how actions turn into bytes and back: the stream record with its exact layout, limits
 * and refusal of malformed input, the collector's numbering, the text form, and the compact forms
 * that hold less. `ActionWithEveryField` supplies many distinct values, so that a lost or swapped
 * field shows up. `StreamBytes` makes a stream of one record, whose bytes can then be compared as
 * a whole.
 */
#include "actionqueue/GameAction.h"
#include "actionqueue/stream/ActionStreamCollector.h"
#include "support/runtime/TestRuntime.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tessivar {
namespace {

using A = GameAction;
using Bytes = std::vector<std::uint8_t>;

Bytes StreamBytes(const A& action, std::uint16_t streamId = 7) {
    return ActionStream({SerializedAction::FromGameAction(action, 0)}, streamId).ToBytes();
}

A ActionWithEveryField() {
    A action = A::Effect({.type = EffectType::BuffBoth,
                          .value = 0x0102,
                          .value2 = -2,
                          .targetingMode = TargetingMode::Select,
                          .targetFilter = TargetFilter::AnyCell,
                          .trigger = EffectTrigger::OnSpellCast},
                         1, 11, ActionQueue::EffectSource::Testament, 0x1234, 0, 4);
    action.resultsInDeath = true;
    action.selectedTargetSide = 1;
    action.selectedTargetIndex = 9;
    action.summonIndex = 10;
    // The effect's own 0x0102 and -2 live in other fields than these two, so four different
    // numbers reach the bytes.
    action.value = -300;
    action.value2 = 0x0506;
    action.cardId = 9000;
    return action;
}

struct ActionStreamTest : testing::Test {
    TestRuntime runtime;
};

// Compares with literal bytes, since a round trip would still pass if writer and reader changed
// together. Two-byte numbers go low byte first: stream id 0x0A09 becomes 9, 10, and card 9000,
// which is 0x2328, becomes 0x28, 0x23.
TEST_F(ActionStreamTest, HasItsKnownBytes) {
    EXPECT_EQ(StreamBytes(A::Attack(0, 5, 1, 6, 3)),
              (Bytes{1, 0, 7, 0, 1, 0, 5, 1, 6, 0, 0, 0, 255, 255, 255, 0, 0, 0,
                     0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   0,   0,   0, 0, 0}));
    const auto record = SerializedAction::FromGameAction(ActionWithEveryField(), 0x0708);
    EXPECT_EQ(ActionStream({record}, 0x0A09).ToBytes(),
              (Bytes{1,  0,    9,    10,   22, 1, 11, 0, 4,    0x34, 1,    3,    1, 9, 10, 12, 1, 14,
                     25, 0x12, 0xD4, 0xFE, 6,  5, 2,  1, 0xFE, 0xFF, 0x28, 0x23, 8, 7, 0,  0,  0, 0}));
}

TEST_F(ActionStreamTest, RoundTripsAndIgnoresTrailingBytes) {
    const Bytes sent = StreamBytes(ActionWithEveryField());
    Bytes padded = sent;
    padded.push_back(99);

    const ActionStream received = ActionStream::FromBytes(padded);

    ASSERT_EQ(received.Count(), 1);
    // Encoding the received action again compares the encoded fields at once; `StreamBytes` writes
    // sequence number 0 both times.
    EXPECT_EQ(StreamBytes(received.actions[0].ToGameAction(), received.streamId), sent);
    EXPECT_EQ(ActionStream::FromBytes(ActionStream({}, 5).ToBytes()).streamId, 5);
}

TEST_F(ActionStreamTest, NumbersThatDoNotFitAreSaturated) {
    A action = A::ApplyBuff(-1, -5, {.attack = 40000, .hp = -40000});
    action.sourceIndex = 300;
    action.cardId = 70000;

    const A back = SerializedAction::FromGameAction(action, 0).ToGameAction();

    // The index -5 comes back as -1 while 300 stops at 254, so an index that is too large is not
    // mistaken for none. The values below stop at their 16-bit limits, such as 32767 for 40000.
    EXPECT_EQ(std::tuple(back.targetSide, back.targetIndex, back.sourceIndex), std::tuple(255, -1, 254));
    EXPECT_EQ(std::tuple(back.value, back.value2, back.cardId), std::tuple(32767, -32768, 65535));
}

TEST_F(ActionStreamTest, AMalformedStreamIsDroppedWhole) {
    const Bytes good = StreamBytes(A::Attack(0, 5, 1, 6, 3));
    const auto with = [&](std::size_t offset, std::uint8_t value) {
        Bytes bytes = good;
        bytes[offset] = value;
        return bytes;
    };
    // Each case departs from a valid stream in one place, a missing last byte or one changed byte,
    // so each refusal has a single cause and one warning.
    for (const Bytes& bytes :
         {Bytes(good.begin(), good.end() - 1), with(0, 2), with(1, 255), with(5, 2), with(5, 255),
          with(6, 12), with(7, 9), with(8, 254), with(12, 2), with(13, 12), with(14, 12)}) {
        runtime.warnings.clear();
        EXPECT_TRUE(ActionStream::FromBytes(bytes).IsEmpty());
        EXPECT_EQ(runtime.warnings.size(), 1u);
    }
    EXPECT_TRUE(ActionStream::FromBytes(Bytes{1, 0, 7}).IsEmpty());
    // The record starts at offset 4 and takes 32 bytes, so from offset 5 only 31 are left. A lone
    // record throws where a stream gives a warning.
    EXPECT_THROW(SerializedAction::FromBytes(good, 5), std::invalid_argument);
}

TEST_F(ActionStreamTest, TheCollectorNumbersRecordsAndStreams) {
    ActionStreamCollector collector;
    const auto flushTwo = [&] {
        collector.RecordActions(std::vector{A::TurnEnd(0), A::TurnStart(1)});
        const ActionStream stream = collector.FlushStream().value();
        return std::tuple<int, int, int>(stream.streamId, stream.actions.front().sequenceId,
                                         stream.actions.back().sequenceId);
    };

    EXPECT_EQ(flushTwo(), std::tuple(0, 0, 1));
    // Flushing nothing uses up no stream number: the next stream is still 1. `Clear` drops the
    // recorded TurnEnd, so sequence number 0 is used again, but keeps the stream number, which
    // `Reset` returns to 0.
    EXPECT_FALSE(collector.FlushStream());
    collector.RecordAction(A::TurnEnd(1));
    collector.Clear();
    EXPECT_EQ(flushTwo(), std::tuple(1, 0, 1));
    collector.Reset();
    EXPECT_EQ(flushTwo(), std::tuple(0, 0, 1));
}

TEST(GameActionText, DependsOnTheType) {
    const A untargeted = ActionWithEveryField().WithTarget(1, -1);
    // Val is the effect's 0x0102, which is 258, and not the action's own value of -300.
    EXPECT_EQ(untargeted.ToString(),
              "[Effect:BuffBoth] Src=(1,11) Mode=Select Filter=AnyCell Tgt=(1,-1) Val=258 [NEEDS_TARGET]");
    EXPECT_EQ(A::PlayCard(1, 100, 5, 0, 2).ToString(), "[PlayCard] Card=100 Caster=1 Summon=5 SelTgt=(0,2)");
    EXPECT_EQ(A::Testament(1, 3, 100).ToString(), "[Testament] Src=(1,3) Card=100 SelTgt=(-1,-1)");
    EXPECT_EQ(A::AttackBase(1, 3, 4).ToString(), "[AttackBase] Src=(1,3) Tgt=(0,-1) Val=4 Unit=0");
}

TEST(GameActionFields, AShuffleCarriesItsCardAndARetargetedCopyStartsClean) {
    A shuffle = A::ShuffleIntoDeck(1, ToCardId(1010));
    EXPECT_EQ(shuffle.cardId, 1010);
    EXPECT_EQ(shuffle.shuffleCardId, CardId::None);

    A action = ActionWithEveryField();
    action.shuffleCardId = ToCardId(1010);
    action.isExecuted = true;
    action.AddDerivedAction(A::TurnEnd(0));
    const A copy = action.WithTarget(0, 3);
    EXPECT_EQ(copy.shuffleCardId, CardId::None);
    EXPECT_EQ(copy.searchFilter, CardSearchFilter{});
    EXPECT_TRUE(copy.derivedActions.empty());
    EXPECT_FALSE(copy.isExecuted);
    // What describes the action is carried over, while its derived actions and executed mark stay
    // behind.
    EXPECT_EQ(std::tuple(copy.cardId, copy.summonIndex, copy.effectValue2), std::tuple(9000, 10, -2));
}

TEST(CompactActions, KeepWhatFitsTheirBytes) {
    std::uint8_t type = 0, sourceSide = 0, sourceIndex = 0, targetSide = 0, targetIndex = 0;
    std::int16_t value = 0;
    std::uint16_t unitType = 0;
    bool death = false;
    A::TakeDamage(1, 4, 32768, 300, true, 0, -1)
        .Serialize(type, sourceSide, sourceIndex, targetSide, targetIndex, value, unitType, death);
    // The value wraps where the stream record saturates: 32768 is stored as 0x8000 and comes back
    // as -32768. The index -1 is stored as 255 and comes back as -1.
    EXPECT_EQ(std::tuple(sourceIndex, static_cast<std::uint16_t>(value)), std::tuple(255, 0x8000));
    EXPECT_EQ(A::Deserialize(type, sourceSide, sourceIndex, targetSide, targetIndex, value, unitType, death)
                  .ToString(),
              "[TakeDamage] Src=(0,-1) Tgt=(1,4) Val=-32768 Unit=300");

    std::uint8_t cardId = 0, summonIndex = 0, selectedSide = 0, selectedIndex = 0;
    A::PlayCard(1, 456, 5, -1, -1).SerializePlayCard(cardId, summonIndex, selectedSide, selectedIndex);
    // The card has one byte here, so 456 keeps its low eight bits: 456 - 256 = 200.
    EXPECT_EQ(std::tuple(cardId, summonIndex, selectedSide, selectedIndex), std::tuple(200, 5, 255, 255));
    std::uint8_t effectSource = 0;
    A::Play(0, 3, 1003, -1, 7).SerializeCardEffect(effectSource, cardId, selectedSide, selectedIndex);
    EXPECT_EQ(std::tuple(effectSource, cardId, selectedSide, selectedIndex),
              std::tuple(static_cast<std::uint8_t>(ActionQueue::EffectSource::Play), 1003 & 0xFF, 255, 7));
    const A decoded = A::DeserializePlayCard(1, 200, 255, 0, 7);
    EXPECT_EQ(decoded.ToString(), "[PlayCard] Card=200 Caster=1 Summon=-1 SelTgt=(0,7)");
    // The bytes of a played card carry no source, so the decoded action has None and -1.
    EXPECT_EQ(std::tuple(decoded.effectSource, decoded.sourceIndex),
              std::tuple(ActionQueue::EffectSource::None, -1));
}

} // namespace
} // namespace tessivar
