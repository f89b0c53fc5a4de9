/*
 * Turns the authored card records into definitions and builds the two indexes over them. The
 * constructor filters and adds the cards in order, then indexes the summoners once all are in;
 * Replace swaps one definition and indexes again.
 */
#include "content/cards/CardCatalogue.h"

#include "content/cards/UnitDatabaseSO.h"
#include "platform/runtime/Log.h"

namespace tessivar {

CardCatalogue::CardCatalogue(const CardDatabaseSO& database) {
    // The empty entries are reported where they stand among the cards.
    int emptyReported = 0;
    const auto reportEmptyBefore = [&](std::size_t cardIndex) {
        const auto& places = database.emptyEntryPlaces;
        for (; emptyReported < database.emptyEntries; ++emptyReported) {
            const auto place = static_cast<std::size_t>(emptyReported);
            // Waits until the loop reaches the entry's place: one at place 2 is reported just
            // before cards[2]. Entries without a recorded place are reported at once.
            if (place < places.size() && static_cast<std::size_t>(places[place]) > cardIndex) break;
            Log::Warning("[CardContent] ⚠️ Null CardDefSO in list");
        }
    };
    for (std::size_t index = 0; index < database.cards.size(); ++index) {
        reportEmptyBefore(index);
        const auto& card = database.cards[index];
        if (card.Id() == CardId::None)
            Log::Warning("[CardContent] ⚠️ '{0}' has id=None, skipping", card.GetDisplayName());
        else if (Find(card.Id()))
            Log::Warning("[CardContent] ⚠️ Duplicate CardId={0}, keeping first", card.Id());
        else
            Add(card);
    }
    // Reports the empty entries that follow the last card.
    reportEmptyBefore(database.cards.size());
    IndexSummoners();
}

void CardCatalogue::Replace(CardId id, CardDef def) {
    // Overwrites in place, so positions, order and pointers from Find stay valid.
    cards[positionById[ToInt(id)]] = std::move(def);
    // The new definition may summon another unit or none.
    IndexSummoners();
}

void CardCatalogue::Add(const CardDefSO& card) {
    const auto index = static_cast<std::size_t>(card.Id());
    if (index >= positionById.size()) positionById.resize(index + 1, Absent);
    positionById[index] = static_cast<int>(cards.size());
    cards.push_back(card.ToDef());
    ids.push_back(card.Id());
}

void CardCatalogue::IndexSummoners() {
    summonerByUnitType.clear();
    for (const auto id : ids) {
        const int unitType = Find(id)->SummonUnitType();
        // The first card in authored order keeps the unit. The upper bound limits how far a bad
        // value can grow the table.
        if (unitType <= 0 || unitType > UnitDatabaseSO::MaxUnitType || SummonerOf(unitType) != CardId::None)
            continue;
        if (unitType >= std::ssize(summonerByUnitType)) summonerByUnitType.resize(unitType + 1);
        summonerByUnitType[unitType] = id;
    }
}

} // namespace tessivar
