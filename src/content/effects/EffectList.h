#pragma once

#include "content/effects/CardEffectEntry.h"

#include <span>
#include <string>
#include <vector>

namespace tessivar {

// Effects in authored order, borrowed from a definition.
using EffectSpan = std::span<const CardEffectEntry>;

// The effects of a list that pass a test, visited in order without copying any.
template <typename Test>
class FilteredEffects {
public:
    struct End {};

    class Iterator {
    public:
        Iterator(EffectSpan effects, Test passes) : rest(effects), test(passes) { SkipRejected(); }

        const CardEffectEntry& operator*() const { return rest.front(); }
        bool operator==(End) const { return rest.empty(); }
        Iterator& operator++() {
            rest = rest.subspan(1);
            SkipRejected();
            return *this;
        }

    private:
        void SkipRejected() {
            while (!rest.empty() && !test(rest.front()))
                rest = rest.subspan(1);
        }

        EffectSpan rest;
        Test test;
    };

    FilteredEffects(EffectSpan effects, Test test) : first(effects, test) {}

    Iterator begin() const { return first; }
    End end() const { return {}; }
    bool empty() const { return first == End{}; }

    // The first effect that passes, or null.
    const CardEffectEntry* First() const { return empty() ? nullptr : &*first; }

    std::vector<CardEffectEntry> ToVector() const {
        std::vector<CardEffectEntry> copies;
        for (const auto& effect : *this)
            copies.push_back(effect);
        return copies;
    }

private:
    Iterator first;
};

struct FiresOn {
    EffectTrigger trigger;
    bool operator()(const CardEffectEntry& effect) const { return effect.trigger == trigger; }
};

using TriggeredEffects = FilteredEffects<FiresOn>;

// One line for each valid effect that passes the test.
template <typename Test>
std::string DescribeEffects(EffectSpan effects, Test test) {
    std::string text;
    for (const auto& effect : FilteredEffects(effects, test)) {
        if (!effect.IsValid()) continue;
        if (!text.empty()) text += '\n';
        text += effect.GetDescription();
    }
    return text;
}

} // namespace tessivar
