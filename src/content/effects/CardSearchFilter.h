#pragma once

#include "content/cards/CardTraits.h"

#include <string>

namespace tessivar {

struct CardDef;

// Which cards qualify for a search or a summon by filter. Bounds are inclusive and a negative one is
// open, so a zeroed filter admits only cards of cost 0: start from one of the factories.
struct CardSearchFilter {
    static constexpr int Open = -1;

    bool onlySummonCards = false;
    bool onlySpellCards = false;
    Tribe tribe = Tribe::None;       // None and All mean any
    Element element = Element::None; // None and All mean any
    int minCost = 0;
    int maxCost = 0;
    int minAtk = 0;
    int maxAtk = 0;
    int minHp = 0;
    int maxHp = 0;
    int excludeCardId = 0;

    static CardSearchFilter AnyCard();
    static CardSearchFilter AnyUnit();
    static CardSearchFilter ByTribe(Tribe tribe);
    static CardSearchFilter ByElement(Element element);
    static CardSearchFilter ByCost(int min, int max);
    static CardSearchFilter ByTribeAndElement(Tribe tribe, Element element);

    // Attack and hit-point bounds apply only to cards that summon a known unit.
    bool Matches(const CardDef& card) const;

    std::string GetDescription() const;
    // The names players see; empty for None, All and any value that names no tribe or element.
    static std::string GetTribeName(Tribe tribe);
    static std::string GetElementName(Element element);

    bool operator==(const CardSearchFilter&) const = default;
};

} // namespace tessivar
