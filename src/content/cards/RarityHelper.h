#pragma once

#include "content/cards/CardTraits.h"

#include <string>

namespace tessivar {

struct Color;

// What a rarity means: its prices in dust, its limit in a deck, its colour and its localised name.
struct RarityHelper {
    static int GetCraftCost(Rarity rarity);
    static int GetDisenchantValue(Rarity rarity);
    static int GetMaxCopies(Rarity rarity);
    static Color GetColor(Rarity rarity);
    static std::string GetName(Rarity rarity);
};

} // namespace tessivar
