#pragma once

#include <cstdint>
#include <string>

namespace tessivar {

// These values are stored in saved data and sent between peers: never renumber one.

enum class Tribe : std::uint8_t {
    None = 0,
    Human = 1,
    Machine = 2,
    Beast = 3,
    Dragon = 4,
    Undead = 5,
    Elemental = 6,
    Demon = 7,
    All = 255, // only in filters
};

enum class Element : std::uint8_t {
    None = 0,
    Light = 1,
    Dark = 2,
    Water = 3,
    Fire = 4,
    Nature = 5,
    All = 255, // only in filters
};

enum class Rarity : std::uint8_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

// The name players see, in the current language; empty for None and All.
std::string GetTribeName(Tribe tribe);
std::string GetElementName(Element element);

} // namespace tessivar
