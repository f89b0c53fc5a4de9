#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tessivar {

// A uniform random source (SplitMix64) whose sequence for a seed is the same everywhere. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // The current runtime's source.
    static Random& Shared();

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    // From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From 0 up to but excluding 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    // `items` must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Next() % std::size(items)];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (auto count = std::size(items); count > 1; --count)
            std::swap(items[count - 1], items[Next() % count]);
    }

private:
    std::uint64_t state;
};

} // namespace tessivar
