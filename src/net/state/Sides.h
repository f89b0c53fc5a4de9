#pragma once

#include <array>

namespace tessivar {

inline constexpr std::array<int, 2> BothSides{0, 1};

constexpr int ClampSide(int side) {
    return side > 0 ? 1 : 0;
}

// One value for each side. Any number is a safe index, so a side that came off the wire cannot overrun it.
template <class T>
struct PerSide {
    T side0{};
    T side1{};

    constexpr T& operator[](int side) { return side > 0 ? side1 : side0; }
    constexpr const T& operator[](int side) const { return side > 0 ? side1 : side0; }
    constexpr bool operator==(const PerSide&) const = default;
};

} // namespace tessivar
