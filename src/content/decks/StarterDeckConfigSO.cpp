/*
 * Fills the starter deck config from its asset and answers questions about the decks in it. The
 * lookups and the card totals go through ValidDecks, so a slot without exactly 30 cards never
 * contributes to them. Decks are handed out as pointers into starterDecks, while card ids are
 * gathered into fresh containers.
 */
#include "content/decks/StarterDeckConfigSO.h"

#include "content/data/AssetRecord.h"
#include "content/decks/SpeedModeConfig.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace tessivar {

namespace {

// Keeps the order of first appearance, and can be called repeatedly on one list to merge several
// decks.
void AppendDistinct(std::vector<int>& distinct, const std::vector<int>& ids) {
    for (const int id : ids)
        if (std::ranges::find(distinct, id) == distinct.end()) distinct.push_back(id);
}

void ReadDeck(AssetRecord& record, StarterDeckEntry& deck) {
    record.Read("deckName", deck.deckName);
    record.Read("element", deck.element);
    record.Read("description", deck.description);
    record.Read("legendaryCardId", deck.legendaryCardId);
    record.Read("cardIds", deck.cardIds);
}

void ReadConfig(AssetRecord& root, StarterDeckConfigSO& config) {
    // The optional is filled inside the callback, so basicDeck stays empty unless the callback
    // runs.
    root.ReadObject("basicDeck", [&](AssetRecord& deck) { ReadDeck(deck, config.basicDeck.emplace()); });
    // Without this key the five default slots remain; they hold no cards and therefore count as
    // invalid.
    if (root.Has("starterDecks")) {
        config.starterDecks.clear();
        root.ReadList("starterDecks", config.starterDecks, ReadDeck);
    }
    root.Read("deckSize", config.deckSize);
    root.Read("maxCopies", config.maxCopies);
    root.Read("maxLegendaryCopies", config.maxLegendaryCopies);
    root.Read("starterGold", config.starterGold);
    root.Read("starterDust", config.starterDust);
    root.Read("starterGems", config.starterGems);
    root.Read("importedVersion", config.importedVersion);
    root.Read("importedAt", config.importedAt);
}

} // namespace

bool StarterDeckEntry::IsValid() const {
    // Measured against the fixed size of 30, not against the config's own deckSize.
    return CardCount() == SpeedModeConfig::NormalDeckSize;
}

std::vector<int> StarterDeckEntry::UniqueCardIds() const {
    std::vector<int> ids;
    AppendDistinct(ids, cardIds);
    return ids;
}

std::string StarterDeckEntry::LocalizedName() const {
    // The name is both key and fallback.
    return Loc::GetOr(deckName, deckName);
}

const StarterDeckConfigSO* StarterDeckConfigSO::Shipped() {
    return LoadShipped(ReadConfig);
}

std::vector<const StarterDeckEntry*> StarterDeckConfigSO::ValidDecks() const {
    // The pointers last only as long as starterDecks is neither resized nor replaced.
    std::vector<const StarterDeckEntry*> valid;
    for (const auto& deck : starterDecks)
        if (deck.IsValid()) valid.push_back(&deck);
    if (valid.empty())
        Log::Warning(
            "[StarterDeckConfig] No valid decks! Import via Tools → Tessivar → Starter Deck Importer");
    return valid;
}

const StarterDeckEntry* StarterDeckConfigSO::GetDeckByElement(std::string_view element) const {
    // A deck with no element is skipped, so a blank request can't match it.
    for (const auto* deck : ValidDecks())
        if (!deck->element.empty() && EqualsIgnoringCase(deck->element, element)) return deck;
    return nullptr;
}

std::vector<int> StarterDeckConfigSO::GetAllUniqueCardIds() const {
    std::vector<int> ids;
    for (const auto* deck : ValidDecks())
        AppendDistinct(ids, deck->cardIds);
    return ids;
}

std::map<int, int> StarterDeckConfigSO::GetCardGrantAmounts() const {
    std::map<int, int> amounts;
    // Takes the largest count in a single deck, not the sum: two copies in one deck and one in
    // another grant 2. A repeated id is simply counted again with the same result.
    for (const auto* deck : ValidDecks())
        for (const int id : deck->cardIds)
            amounts[id] = std::max(amounts[id], static_cast<int>(std::ranges::count(deck->cardIds, id)));
    return amounts;
}

} // namespace tessivar
