#pragma once

namespace tessivar {

// A unit's attack and hit points, or a change of both, such as a buff. Passed whole and named at each call,
// `{.attack = 1, .hp = 2}`, so that the two numbers cannot trade places.
struct UnitStats {
    int attack = 0;
    int hp = 0;

    bool operator==(const UnitStats&) const = default;
    UnitStats operator-() const { return {-attack, -hp}; }
};

} // namespace tessivar
