#pragma once

#include "backend/records/Amount.h"

namespace tessivar {

// The packs opened since the last rare pull, which make the tenth and the fortieth a certainty.
struct GachaPityData {
    static constexpr int PacksBeforeEpic = 9;
    static constexpr int PacksBeforeLegendary = 39;

    int epicPity = 0; // Packs since the last that held an Epic or a Legendary card.
    int legendaryPity = 0;
    int totalPacks = 0;

    bool IsEpicGuaranteed() const { return epicPity >= PacksBeforeEpic; }
    bool IsLegendaryGuaranteed() const { return legendaryPity >= PacksBeforeLegendary; }

    void IncrementPity() {
        for (int* counter : {&epicPity, &legendaryPity, &totalPacks})
            AddTo(*counter, 1);
    }
    void ResetEpicPity() { epicPity = 0; }
    void ResetLegendaryPity() { epicPity = legendaryPity = 0; }

    bool operator==(const GachaPityData&) const = default;
};

} // namespace tessivar
