#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/views/clips/EffectClip.h"
#include "content/cards/CardTraits.h"

namespace tessivar {

// One impact clip for each of the five elements, each of which may be missing.
struct ElementImpactSet {
    const EffectClip* lightImpact = nullptr;
    const EffectClip* darkImpact = nullptr;
    const EffectClip* waterImpact = nullptr;
    const EffectClip* fireImpact = nullptr;
    const EffectClip* natureImpact = nullptr;

    // Null for any other element.
    const EffectClip* GetClip(Element element) const;
};

// The impacts of the blows of one tribe's units.
struct TribeImpactFXSet {
    Tribe tribe = Tribe::None;
    std::optional<ElementImpactSet> impacts;
};

// The battle's effects by name, and which of them stands in for one that is missing. A lookup answers null
// when nothing does.
struct EffectClips {
    static constexpr std::string_view ResourcesPath = "Battle/EffectClips";
    // Null while the asset is missing or malformed.
    static const EffectClips* Shipped();

    // "heal", or with an element "spell.Fire".
    const EffectClip* Find(std::string_view name) const;
    // The element's form of a clip, or else its plain one.
    const EffectClip* Find(std::string_view name, Element element) const;

    const EffectClip* GetSpellClipByElement(Element element) const { return Find("spell", element); }
    const EffectClip* GetSummonClip(Element element) const;
    // The impact sets in the order they are asked: the plain "impact" one for units of no tribe, then one
    // "blow.<Tribe>" set for each tribe that has its own blow.
    std::vector<TribeImpactFXSet> TribeImpactSets() const;
    std::optional<TribeImpactFXSet> GetTribeImpactSet(Tribe tribe) const;
    // The tribe's kind of blow, in the element's colours; else the default impact, else the hit.
    const EffectClip* GetImpactClip(Tribe tribe, Element element) const;
    // The first set's clip for the element, whatever its tribe; else the default impact, else the hit.
    const EffectClip* GetImpactClipByElement(Element element) const;

    std::map<std::string, EffectClip, std::less<>> clips;

private:
    const EffectClip* DefaultImpactClip() const;
};

} // namespace tessivar
