/*
 * Reads the pool of AI decks and picks from it by player rating, difficulty, element or
 * identifier. A rating is turned into a difficulty by a weighted roll, the valid decks are
 * narrowed to that difficulty, and one of them is drawn at random. Skill level is a separate draw
 * from the same rating bands. The draws share one random source, so adding, removing or reordering
 * a call changes the results that follow. The returned decks are pointers into the pool's own
 * list.
 */
#include "content/decks/AIDeckPoolSO.h"

#include "content/data/AssetRecord.h"
#include "content/decks/SpeedModeConfig.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace tessivar {

namespace {

using AIDeckEntry = AIDeckPoolSO::AIDeckEntry;

// The lowest rating of each band.
constexpr int RegularRating = 400;
constexpr int SkilledRating = 800;
constexpr int ExpertRating = 1200;

// Ratings from 1200 up get Hard without using a roll. Below that the same roll means different
// things: 0.35 gives Hard at rating 900 but Normal at 500, and 0.25 gives Hard and Easy.
// RegularRating plays no part here, so 100 and 500 draw alike.
AIDifficulty DrawDifficulty(int playerRating) {
    if (playerRating >= ExpertRating) return AIDifficulty::Hard;
    const float roll = Random::Shared().Value();
    if (playerRating >= SkilledRating) return roll > 0.4f ? AIDifficulty::Normal : AIDifficulty::Hard;
    return roll > 0.3f ? AIDifficulty::Normal : AIDifficulty::Easy;
}

const AIDeckEntry* PickOne(const std::vector<const AIDeckEntry*>& decks) {
    return decks.empty() ? nullptr : Random::Shared().Pick(decks);
}

void ReadCardLine(AssetRecord& record, AIDeckPoolSO::DeckCardEntry& line) {
    record.Read("cardId", line.cardId);
    record.Read("copies", line.copies);
    // Bounds a single line; whether the lines add up to a full deck is left to IsValid. The throw
    // makes the whole pool malformed, not just this deck.
    if (line.copies < 0 || line.copies > SpeedModeConfig::NormalDeckSize)
        record.Reject("copies", "does not fit a deck");
}

void ReadDeck(AssetRecord& record, AIDeckEntry& deck) {
    record.Read("deckId", deck.deckId);
    record.Read("displayName", deck.displayName);
    record.Read("description", deck.description);
    record.Read("element", deck.element);
    record.Read("strategyType", deck.strategyType);
    record.Read("difficulty", deck.difficulty);
    record.Read("winRate", deck.winRate);
    record.ReadList("cards", deck.cards, ReadCardLine);
}

void ReadPool(AssetRecord& root, AIDeckPoolSO& pool) {
    root.Read("version", pool.version);
    root.ReadList("decks", pool.decks, ReadDeck);
}

} // namespace

int AIDeckEntry::TotalCards() const {
    int total = 0;
    for (const auto& line : cards)
        total += line.copies;
    return total;
}

bool AIDeckEntry::IsValid() const {
    // The total must match exactly, so a deck that is one card short is as invalid as an empty
    // one.
    return !deckId.empty() && TotalCards() == SpeedModeConfig::NormalDeckSize;
}

std::vector<int> AIDeckEntry::ToCardIdList() const {
    std::vector<int> ids;
    // Repeats an identifier once for each copy: 5 with two copies and 9 with one give 5, 5, 9. A
    // negative count is raised to zero because insert would take it as a huge unsigned number.
    for (const auto& line : cards)
        ids.insert(ids.end(), std::max(line.copies, 0), line.cardId);
    return ids;
}

const AIDeckPoolSO* AIDeckPoolSO::Shipped() {
    return LoadShipped(ReadPool);
}

float AIDeckPoolSO::GetSkillLevelForRating(int playerRating) {
    auto& random = Random::Shared();
    // The bands leave gaps: rating 399 draws from 0.3 to 0.5 and rating 400 from 0.6 to 0.8. The
    // checks must run from the highest band down.
    if (playerRating >= ExpertRating) return random.Range(0.95f, 1.f);
    if (playerRating >= SkilledRating) return random.Range(0.8f, 0.9f);
    if (playerRating >= RegularRating) return random.Range(0.6f, 0.8f);
    return random.Range(0.3f, 0.5f);
}

const AIDeckEntry* AIDeckPoolSO::GetDeckForRating(int playerRating) const {
    const auto* deck = GetRandomByDifficulty(DrawDifficulty(playerRating));
    // When no valid deck has the drawn difficulty, any valid deck will do. Null is left for a pool
    // without valid decks.
    return deck ? deck : PickOne(GetValidDecks());
}

const AIDeckEntry* AIDeckPoolSO::GetRandomByDifficulty(AIDifficulty difficulty) const {
    return PickOne(GetDecksByDifficulty(difficulty));
}

// Ignores case, and unlike GetDeckForRating has no fallback: an element without a valid deck gives
// null.
const AIDeckEntry* AIDeckPoolSO::GetDeckByElement(std::string_view element) const {
    auto matching = GetValidDecks();
    std::erase_if(matching, [&](const auto* deck) { return !EqualsIgnoringCase(deck->element, element); });
    return PickOne(matching);
}

const AIDeckEntry* AIDeckPoolSO::GetDeckById(std::string_view deckId) const {
    // Searches the full list, so it can return a deck that IsValid refuses. Of two decks with one
    // identifier the first is found, and an empty identifier finds none.
    const auto deck = std::ranges::find(decks, deckId, &AIDeckEntry::deckId);
    return deckId.empty() || deck == decks.end() ? nullptr : &*deck;
}

std::vector<const AIDeckEntry*> AIDeckPoolSO::GetDecksByDifficulty(AIDifficulty difficulty) const {
    auto matching = GetValidDecks();
    std::erase_if(matching, [&](const auto* deck) { return deck->difficulty != difficulty; });
    return matching;
}

std::vector<const AIDeckEntry*> AIDeckPoolSO::GetValidDecks() const {
    std::vector<const AIDeckEntry*> valid;
    // Takes the address of the list's own element, so the results dangle once decks is changed or
    // destroyed.
    for (const auto& deck : decks)
        if (deck.IsValid()) valid.push_back(&deck);
    return valid;
}

} // namespace tessivar
