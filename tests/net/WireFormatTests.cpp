/*
 * Pins down the bytes that peers exchange: the offsets and widths of the block's fields, the index
 * and argument layout of the messages, the private hand, the state snapshot and the joining of
 * stream chunks. Expected values are written out as literal numbers, so a field that moves or
 * changes its width fails here instead of making two peers misread each other. Messages are
 * compared as 32-bit words through WordsOf, and the block is copied into words in the same way.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "net/wire/StreamAssembler.h"
#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;
using Bytes = std::vector<std::uint8_t>;

// The message's index and then its arguments, as little-endian words.
std::vector<std::uint32_t> WordsOf(const NetMessage& message) {
    const auto arguments = message.Payload().subspan(NetMessage::HeaderSize);
    // All words are first filled with the index, and the arguments then overwrite all but the
    // first. For RPC_Attack(5, -1) the eight argument bytes give three words: 11, 5 and
    // 0xFFFFFFFF. The argument size must be a multiple of four, because the division rounds down
    // while the copy takes every byte.
    std::vector<std::uint32_t> words(1 + arguments.size() / 4, message.Index());
    std::ranges::copy(arguments, reinterpret_cast<std::uint8_t*>(words.data() + 1));
    return words;
}

TEST(WireFormat, BlockFieldsStandAtTheirOffsets) {
    using S = BattleState;
    // Offsets are in bytes, and a gap shows the size of what lies between. Side 1's board runs
    // from 96 to 192, which is 8 bytes for each of the twelve cells; its attack counters run from
    // 248 to 296, a word of 4 bytes each. Inserting or widening a field shifts all that follow it.
    const std::pair<std::size_t, std::size_t> offsets[] = {{offsetof(S, board.side1), 96},
                                                           {offsetof(S, handCount), 192},
                                                           {offsetof(S, attacksUsed), 200},
                                                           {offsetof(S, attacksUsed.side1), 248},
                                                           {offsetof(S, currentPhase), 296},
                                                           {offsetof(S, mulliganDone), 300},
                                                           {offsetof(S, mulliganTimer), 308},
                                                           {offsetof(S, turnCount), 312},
                                                           {offsetof(S, activePlayer), 316},
                                                           {offsetof(S, turnTimer), 320},
                                                           {offsetof(S, currentTurnSide), 324},
                                                           {offsetof(S, isResolving), 328},
                                                           {offsetof(S, resolveTimer), 332},
                                                           {offsetof(S, isQueueProcessing), 336},
                                                           {offsetof(S, pendingCardId), 340},
                                                           {offsetof(S, pendingCasterSide), 344},
                                                           {offsetof(S, pendingHandIndex), 348},
                                                           {offsetof(S, pendingTargetIndex), 352},
                                                           {offsetof(S, turnEventId), 356},
                                                           {offsetof(S, lastTurnWasTimeout), 360},
                                                           {offsetof(S, lastTurnPlayer), 364},
                                                           {offsetof(S, player), 368},
                                                           {offsetof(S, matchEnded), 376},
                                                           {offsetof(S, winner), 380},
                                                           {offsetof(S, matchEventId), 384},
                                                           {offsetof(S, returnLobbyTimer), 388},
                                                           {offsetof(S, baseHp), 392},
                                                           {offsetof(S, energy), 400},
                                                           {offsetof(S, energyCap), 408},
                                                           {offsetof(S, fatigue), 416},
                                                           {offsetof(S, fatigueEventId), 424},
                                                           {offsetof(S, lastFatigueSide), 428},
                                                           {offsetof(S, lastFatigueDamage), 432},
                                                           {offsetof(S, lastCombatAttackerSide), 436},
                                                           {offsetof(S, lastCombatBaseDmg), 440},
                                                           {offsetof(S, lastCombatKills), 444},
                                                           {offsetof(S, lastCombatTotalDmgToUnits), 448},
                                                           {offsetof(S, firstPlayerSide), 452}};
    for (const auto& [actual, expected] : offsets)
        EXPECT_EQ(actual, expected);
}

TEST(WireFormat, AValueWiderThanItsFieldKeepsOnlyTheLowBytesOfItsWord) {
    TestMatch match(SinglePlayer());
    auto& block = match.Host().Match()->block;
    // The card id keeps 16 bits, so 0x12345 becomes 0x2345, and the caster side keeps 8, so 0x1FF
    // becomes 0xFF. The target index of -1 reads 0xFFFF and not 0xFFFFFFFF: the upper half of its
    // word stays zero.
    block.SetPendingCardId(0x12345);
    block.SetPendingCasterSide(0x1FF);
    block.SetPendingTargetIndex(-1);
    block.SetAttacksUsed0(11, 0x1FE);
    block.SetAttacksUsed1(0, 3);
    std::array<std::uint32_t, sizeof(BattleState) / 4> words{};
    std::memcpy(words.data(), &match.State(), sizeof(BattleState));
    EXPECT_EQ(words[340 / 4], 0x2345u);
    EXPECT_EQ(words[344 / 4], 0xFFu);
    EXPECT_EQ(words[352 / 4], 0xFFFFu);
    // Side 0's counters start at 200 and take 4 bytes each, so element 11 stands at 200 + 44 =
    // 244, right before side 1's first at 248.
    EXPECT_EQ(words[244 / 4], 0xFEu) << "element 11 of side 0's attack counters";
    EXPECT_EQ(words[248 / 4], 3u) << "element 0 of side 1's";
    // Unlike a value that is too wide, which is cut, an index outside the cells throws and so
    // cannot write into a neighbouring field.
    EXPECT_THROW(block.SetBoard1(CellCount, {}), std::out_of_range);
    EXPECT_THROW(block.SetAttacksUsed0(-1, 0), std::out_of_range);
}

TEST(WireFormat, EveryMessageHasItsIndexAndLayout) {
    using namespace wire;
    const CardId card = ToCardId(1001);
    const tessivar::Bytes five{1, 2, 3, 4, 5};
    // Rows stand in index order, from 1 to 37. The width of a parameter shows in how -1 arrives:
    // as 255 in the byte-wide cell of RPC_PlayCardWithPlay, but as 0xFFFFFFFF in RPC_PlayCard.
    // Arrays begin with their element count and are padded with zeros to a full word, so five
    // bytes take the words 5, 0x04030201 and 5. Cards in a deck take two bytes each, which packs
    // 0x1122 and 0x3344 into 0x33441122. Text is counted in UTF-8 bytes, so a single Korean
    // syllable has the length 3.
    const std::pair<NetMessage, std::vector<std::uint32_t>> cases[] = {
        {RPC_RequestPlayTargeting(1, 2, card, 300, 4), {1, 1, 2, 1001, 300, 4}},
        {RPC_CompletePlay(1, 7), {2, 1, 7}},
        {RPC_SkipPlay(), {3}},
        {RPC_Summon(-2, 70000), {4, 0xFFFFFFFE, 70000}},
        {RPC_PlayCardWithPlay(card, -1, 3, 1, 255), {5, 1001, 255, 3, 1, 255}},
        {RPC_PlayCard(card, -1, 9), {6, 1001, 0xFFFFFFFF, 9}},
        {RPC_OverflowFx(1, card), {7, 1, 1001}},
        {RPC_PlayCardFx(1, 4, card), {8, 1, 4, 1001}},
        {RPC_DrawHandFx(1, 2, 3, 1), {9, 1, 2, 3, 1}},
        {RPC_SpellFizzle(1, card), {10, 1, 1001}},
        {RPC_Attack(5, -1), {11, 5, 0xFFFFFFFF}},
        {RPC_AttackFx(0, 2, 1, 3, 4, true, 6), {12, 0, 2, 1, 3, 4, 1, 6}},
        {RPC_BaseAttackFx(1, -1, 5), {13, 1, 255, 5}},
        {RPC_RequestSurrender(), {14}},
        {RPC_EndTurn(), {15}},
        {RPC_RequestHandSync(), {16}},
        {RPC_RequestMulligan(five), {17, 5, 0x04030201, 5}},
        {RPC_BroadcastMulliganStart(), {18}},
        {RPC_BroadcastMulliganComplete(1), {19, 1}},
        {RPC_BroadcastMulliganAllDone(), {20}},
        {RPC_BroadcastCoinFlipResult(1), {21, 1}},
        {RPC_SubmitClientDeck({0x1122, 0x3344, 7}), {22, 3, 0x33441122, 7}},
        {RPC_CardSearchedFx(1, card, 1), {23, 1, 1001, 1}},
        {RPC_SummonedFx(1, 11, 300, 1), {24, 1, 11, 300, 1}},
        {RPC_DiscardRemovedFx(1, card), {25, 1, 1001}},
        {RPC_SearchFailedFx(1, "덱"), {26, 1, 3, 0xB18DEB}},
        {RPC_SpellDamageFx(1, 2, 3, true), {27, 1, 2, 3, 1}},
        {RPC_SpellHealFx(1, 2, 3), {28, 1, 2, 3}},
        {RPC_AreaSpellDamageFx(1, 0xF05, 0x104, 2), {29, 1, 0xF05, 0x104, 2}},
        {RPC_AreaSpellHealFx(1, 0xFFF, 2), {30, 1, 0xFFF, 2}},
        {RPC_GrantKeywordFx(1, 2, 3), {31, 1, 2, 3}},
        {RPC_FullHealFx(1, 2, 3), {32, 1, 2, 3}},
        {RPC_ActionStream(five, true), {33, 5, 0x04030201, 5, 1}},
        {RPC_ActionStreamChunk(five, 2, 3, true), {34, 5, 0x04030201, 5, 2, 3, 1}},
        {RPC_ActionStreamBegin(), {35}},
        {RPC_ActionStreamEnd(), {36}},
        {RPC_FullStateSnapshot({1, 2}), {37, 2, 0x00020001}}};
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(WordsOf(message), expected);
}

TEST(WireFormat, PrivateHandIsTwentyTwoBytes) {
    // The card id 1001 is 0x3E9, stored low byte first. The bytes not listed here are zero, so the
    // encoder has to clear the unused card slots too, and the message has the same size for any
    // hand.
    const HandSync::HandMessage expected{1, 1, 0xE9, 0x03};
    EXPECT_EQ(HandSync::Encode(1, {ToCardId(1001)}), expected);
}

TEST(WireFormat, SnapshotListsBasesEnergyAndSixValuesForEachCell) {
    TestMatch match(SinglePlayer());
    match.Place(1, 2, Shade);
    match.Host().Match()->block.SetBaseHP0(20);
    match.Host().Match()->block.SetBaseHP1(17);
    const auto snapshot = match.Host().Match()->stream.CreateStateSnapshot();
    // The end pointer is exclusive, so this reads elements 0 to 5: both bases, then four energy
    // values.
    EXPECT_THAT(std::vector(&snapshot[0], &snapshot[6]), testing::ElementsAre(20, 17, 1, 1, 1, 1));
    // Cells follow the six leading values with six values each, side 0 before side 1. Cell 2 of
    // side 1 is the fifteenth, so it starts at 6 + (12 + 2) * 6 = 90 and ends before 96.
    EXPECT_THAT(std::vector(&snapshot[90], &snapshot[96]), testing::ElementsAre(Shade, 2, 2, 2, 0, 1));
}

TEST(StreamAssembler, StrayChunksDoNotDisturbTheStreamUnderWay) {
    // The runtime collects the warnings that the assembler reports, which are counted below.
    TestRuntime runtime;
    StreamAssembler assembler;
    EXPECT_FALSE(assembler.Add(Bytes{9}, 1, 2, true)) << "no first chunk";
    EXPECT_FALSE(assembler.Add(Bytes{1}, 0, 3, false));
    EXPECT_FALSE(assembler.Add(Bytes{9}, 2, 3, true)) << "skips a chunk";
    EXPECT_FALSE(assembler.Add(Bytes{9}, 1, 2, true)) << "another total";
    EXPECT_FALSE(assembler.Add(Bytes{9}, 1, 3, true)) << "last too early";
    // A first chunk normally replaces the stream under way, as the next test shows. This one has
    // an impossible total and must be turned down before anything is replaced.
    EXPECT_FALSE(assembler.Add(Bytes{9}, 0, 1 << 30, false)) << "longer than any stream";
    // One warning for each of the five refused chunks; the valid first chunk also returned
    // nothing, but only because the stream was incomplete.
    EXPECT_EQ(runtime.warnings.size(), 5u);
    EXPECT_FALSE(assembler.Add(Bytes{2}, 1, 3, false));
    // The last chunk returns the joined bytes. No 9 among them means that nothing from a refused
    // chunk was kept.
    EXPECT_EQ(assembler.Add(Bytes{3}, 2, 3, true), (Bytes{1, 2, 3}));
}

TEST(StreamAssembler, AFirstChunkReplacesAnUnfinishedStream) {
    TestRuntime runtime;
    StreamAssembler assembler;
    assembler.Add(Bytes{9}, 0, 2, false);
    assembler.Add(Bytes{1}, 0, 2, false);
    // The result starts with 1 and not 9: the second first chunk took the place of the unfinished
    // stream, although both gave the same total of 2.
    EXPECT_EQ(assembler.Add(Bytes{2}, 1, 2, true), (Bytes{1, 2}));
    EXPECT_EQ(runtime.warnings.size(), 1u) << "the dropped stream is reported";
}

} // namespace
} // namespace tessivar
