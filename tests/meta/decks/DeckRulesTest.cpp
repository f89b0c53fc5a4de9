/*
 * Covers the rules of deck building without a screen: the text code of a deck, the draft that
 * limits copies by rarity and ownership, imports, names, unsaved edits and the mana curve. Add,
 * Rename and CheckCopyCounts answer with a refusal text, so a false result means success. The
 * fixture's draft starts empty, with two copies owned of every card.
 */
#include <QByteArray>
#include <gtest/gtest.h>

#include "content/cards/CardContent.h"
#include "content/text/LocaleManager.h"
#include "meta/decks/DeckCode.h"
#include "meta/decks/DeckDraft.h"
#include "platform/runtime/Text.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

using Stacks = std::vector<CardStack>;

// Builds a code from readable groups of card id and count, such as "7:0", so that malformed ones
// can be written plainly.
std::string CodeOf(const char* groups) {
    return "TV1-" + QByteArray(groups).toBase64().toStdString();
}

int FirstCardOf(Rarity rarity) {
    // The result of the search is dereferenced at once, so the catalogue must hold a card of that
    // rarity.
    return std::ranges::find(CardContent::GetAllCards(), rarity, &CardDef::rarity)->cardId;
}

struct DeckRules : testing::Test {
    DeckRules() {
        runtime.scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
        OwnOfEach(2);
    }

    void OwnOfEach(int copies) {
        CardCounts owned;
        for (const auto& card : CardContent::GetAllCards())
            owned[card.cardId] = copies;
        draft.RefreshAvailableCards(owned);
    }

    TestRuntime runtime;
    DeckDraft draft{{}};
};

TEST_F(DeckRules, ACodeListsEachCardOnceInAscendingOrder) {
    DeckData deck;
    deck.cards = {1005, 101, 101};
    EXPECT_EQ(EncodeDeck(deck), "TV1-MTAxOjIsMTAwNTox");
}

TEST_F(DeckRules, DecodingForgivesPastingAndDropsWhatItCannotRead) {
    // White space and a missing prefix are forgiven, and a group that cannot be read is dropped
    // alone: of "1:2:3,x:1,4,99999999999:1,8:1" only the last survives. Zero and negative counts
    // and repeated ids pass through, since CheckCopyCounts judges counts later. A code with broken
    // Base64 yields nothing at all.
    const std::pair<std::string, Stacks> cases[] = {
        {" \nTV1-MTAxOjIs\r\nMTAwNTox\n", {{101, 2}, {1005, 1}}},
        {"MTAxOjIsMTAwNTox", {{101, 2}, {1005, 1}}},
        {CodeOf("7:0, 5 : -3 ,+7:9"), {{7, 0}, {5, -3}, {7, 9}}},
        {CodeOf("1:2:3,x:1,4,99999999999:1,8:1"), {{8, 1}}},
        {CodeOf("nothing:here"), {}},
        {"TV1-MTAxOjIsMTAwNT", {}},
        {"TV1-MTAx*jIs", {}},
        {"TV1-====", {}},
        {"TV1-", {}},
        {"", {}},
    };
    for (const auto& [code, stacks] : cases)
        EXPECT_EQ(DecodeDeckCode(code), stacks) << code;
}

TEST_F(DeckRules, TheCopyLimitIsNamedBeforeOwnership) {
    OwnOfEach(1);
    const int legendary = FirstCardOf(Rarity::Legendary);
    const int common = FirstCardOf(Rarity::Common);
    EXPECT_FALSE(draft.Add(legendary));
    // With one copy owned, both rules forbid the second; the answer must name the limit, which
    // owning more would not lift.
    EXPECT_EQ(draft.Add(legendary), "Copies of a Legendary card are limited to 1 in a deck.");
    EXPECT_FALSE(draft.Add(common));
    EXPECT_EQ(draft.Add(common), "You own no more copies of this card.");
    // The draft keeps its first common card, so one more fits and the third meets the limit of 2
    // despite three owned.
    OwnOfEach(3);
    EXPECT_FALSE(draft.Add(common));
    EXPECT_EQ(draft.Add(common), "Copies of one card are limited to 2 in a deck.");
}

TEST_F(DeckRules, CopiesLeavingTheDeckAreFreeOnlyWhenOwned) {
    DeckData deck;
    deck.cards = {100, 101, 101};
    DeckDraft stored{deck};
    // The deck holds two copies of 101 but only one is owned, and none of 100. Availability is
    // then 0, not -1, and a copy becomes free only when both have been taken out.
    stored.RefreshAvailableCards({{101, 1}});
    EXPECT_EQ(stored.GetAvailableCount(101), 0);
    ASSERT_TRUE(stored.Remove(100));
    EXPECT_EQ(stored.Add(100), "You own no more copies of this card.");
    ASSERT_TRUE(stored.Remove(101));
    EXPECT_EQ(stored.GetAvailableCount(101), 0);
    ASSERT_TRUE(stored.Remove(101));
    EXPECT_FALSE(stored.Add(101));
    EXPECT_EQ(stored.Add(101), "You own no more copies of this card.");
}

TEST_F(DeckRules, AnImportDropsUnknownCardsAndCountsWhatDoesNotFitAsMissing) {
    // The first two ids would both become 100 if cut to 16 bits, so they must be compared in full.
    // The three copies of 101 exceed the limit of 2, which leaves one missing.
    const Stacks odd{{100 + 65536, 2}, {100 - 65536, 1}, {99, 1}, {101, 2}, {101, 1}};
    auto result = draft.Import(odd);
    EXPECT_EQ(draft.Deck().cards, (std::vector{101, 101}));
    EXPECT_EQ(result.missing, (CardCounts{{101, 1}}));
    EXPECT_EQ(result.unknown, (std::vector{100 + 65536, 100 - 65536, 99}));
    EXPECT_EQ(DescribeLeftOut(result), "Left out, no such card: 65636, -65436, 99");
    result.unknown = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(DescribeLeftOut(result), "Left out, no such card: 1, 2, 3, 4, 5, …");

    Stacks full;
    // Fifteen commons twice make 30 copies; in speed mode 20 go in and 10 are reported as missing.
    for (const auto& card : CardContent::GetAllCards())
        if (card.rarity == Rarity::Common && full.size() < 15) full.push_back({card.cardId, 2});
    SpeedModeConfig::SetEnabled(true);
    result = draft.Import(full);
    EXPECT_EQ(result.added, 20);
    EXPECT_EQ(TotalCopies(result.missing), 10);
}

TEST_F(DeckRules, ACodeThatAsksForNoCopiesOrTooManyIsRefusedWhole) {
    EXPECT_FALSE(CheckCopyCounts(Stacks{{101, 1}, {102, 2}}));
    // One bad count refuses the import even though the stack of 101 is in order.
    for (const int count : {-5, 0, 3})
        EXPECT_EQ(CheckCopyCounts(Stacks{{101, 2}, {102, count}}),
                  Format("Card 102 has a count of {0} in the code, but a deck holds 1 to 2 copies. Nothing "
                         "was imported.",
                         count));
}

TEST_F(DeckRules, NamesAreTrimmedAndCountedInCharacters) {
    // Trimming leaves one character of the third name, which is too short, and the last has
    // thirteen, one too many. The accepted name below has twelve syllables, although they take 36
    // bytes in UTF-8.
    for (const auto* refused : {"", "   ", " 덱 ", "thirteen long"})
        EXPECT_TRUE(draft.Rename(refused)) << refused;
    EXPECT_FALSE(draft.IsDirty());
    EXPECT_FALSE(draft.Rename("  가나다라마바사아자차카타 "));
    EXPECT_EQ(draft.Deck().name, "가나다라마바사아자차카타");
}

TEST_F(DeckRules, AnEditMadeDuringASaveIsStillUnsaved) {
    draft.Add(100);
    const DeckData stored = draft.Deck();
    draft.Add(101);
    // Takes the deck that was sent to be stored, not the present one, so the card added meanwhile
    // still counts as a change and Revert returns to the stored state.
    draft.MarkSaved(stored);
    EXPECT_TRUE(draft.IsDirty());
    draft.Revert();
    EXPECT_EQ(draft.Deck(), stored);
}

TEST_F(DeckRules, TheCurvesLastBarHoldsEveryHigherCost) {
    auto costly = CardContent::Get(101);
    costly.cost = 10;
    CardContent::UpdateDef(101, costly);
    // Bars stand for costs 0 to 7, the last one open above: the two copies of 100 fall in bar 1
    // and the card of cost 10 in bar 7.
    EXPECT_EQ(ManaCurveOf(std::vector{100, 101, 100}), (ManaCurve{0, 2, 0, 0, 0, 0, 0, 1}));
}

} // namespace
} // namespace tessivar
