#pragma once

#include <string>

#include "content/cards/CardTraits.h"

// How the collection's panels word a card's traits.
namespace tessivar {

struct CardDef;

// An unknown rarity reads as Common.
std::string GetRarityString(Rarity rarity);
// Such as "Fire / Demon", or the element alone for a card without a tribe.
std::string TypeLineOf(const CardDef& card);

} // namespace tessivar
