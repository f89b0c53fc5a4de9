#pragma once

#include <string>
#include <vector>

#include "content/cards/CardTraits.h"
#include "content/effects/CardEffectEntry.h"

// How the collection's panels word a card's traits.
namespace tessivar {

struct CardDef;

// An unknown rarity reads as Common.
std::string GetRarityString(Rarity rarity);
// Such as "Fire / Demon", or the element alone for a card without a tribe.
std::string TypeLineOf(const CardDef& card);
// The effects that a card does, its unit's after its own; summoning itself goes without saying.
std::vector<CardEffectEntry> CardEffectsOf(const CardDef& card);
// What those effects do, a line each, as rich text. Empty for a card whose only effect is summoning.
std::string CardEffectText(const CardDef& card);

} // namespace tessivar
