#include "content/cards/CardCatalogue.h"

#include "content/cards/UnitDatabaseSO.h"
#include "platform/runtime/Log.h"

namespace tessivar {

CardCatalogue::CardCatalogue(const CardDatabaseSO& database) {
    for (const auto& card : database.cards) {
        if (card.Id() == CardId::None)
            Log::Warning("[CardContent] ⚠️ '{0}' has id=None, skipping", card.GetDisplayName());
        else if (Find(card.Id()))
            Log::Warning("[CardContent] ⚠️ Duplicate CardId={0}, keeping first", card.Id());
        else
            Add(card);
    }
    IndexSummoners();
}

void CardCatalogue::Replace(CardId id, CardDef def) {
    cards[positionById[ToInt(id)]] = std::move(def);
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
        if (unitType <= 0 || unitType > UnitDatabaseSO::MaxUnitType || SummonerOf(unitType) != CardId::None)
            continue;
        if (unitType >= std::ssize(summonerByUnitType)) summonerByUnitType.resize(unitType + 1);
        summonerByUnitType[unitType] = id;
    }
}

} // namespace tessivar
