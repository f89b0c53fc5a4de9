#pragma once

#include <map>

#include "battle/views/clips/EffectClip.h"
#include "content/cards/CardTraits.h"

namespace tessivar {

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
    // The tribe's kind of blow, in the element's colours.
    const EffectClip* GetImpactClip(Tribe tribe, Element element) const;
    const EffectClip* GetImpactClipByElement(Element element) const;

    std::map<std::string, EffectClip, std::less<>> clips;
};

} // namespace tessivar
