#pragma once

#include "content/cards/CardDatabaseSO.h"

#include <vector>

namespace tessivar {

// The built card definitions in authored order, indexed by identifier and by summoned unit.
class CardCatalogue {
public:
    CardCatalogue() = default;
    // Skips, with a warning, a card without an identifier and one whose identifier is taken.
    explicit CardCatalogue(const CardDatabaseSO& database);

    const std::vector<CardDef>& Cards() const { return cards; }
    const std::vector<CardId>& Ids() const { return ids; }

    const CardDef* Find(CardId id) const {
        const auto index = static_cast<std::size_t>(id);
        return index < positionById.size() && positionById[index] != Absent ? &cards[positionById[index]]
                                                                            : nullptr;
    }

    CardId SummonerOf(int unitType) const {
        const auto index = static_cast<std::size_t>(unitType);
        return index < summonerByUnitType.size() ? summonerByUnitType[index] : CardId::None;
    }

    // The card must be in the catalogue.
    void Replace(CardId id, CardDef def);

private:
    static constexpr int Absent = -1;

    void Add(const CardDefSO& card);
    void IndexSummoners();

    std::vector<CardDef> cards;
    std::vector<CardId> ids;
    std::vector<int> positionById;
    std::vector<CardId> summonerByUnitType;
};

} // namespace tessivar
