/*
 * Reads the effect clips from their records and answers which clip fits an element or a tribe.
 * Each entry becomes a plain clip and, if it asks for it, one more for each of the five elements,
 * all stored in `clips` under names such as "spell.Fire". The lookups build such names and fall
 * back step by step to more general clips. They answer with pointers into `clips`, or null when
 * the last fallback is absent too.
 */
#include "battle/views/clips/EffectClips.h"

#include <algorithm>

#include "content/data/AssetRecord.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

constexpr std::array Elements{Element::Light, Element::Dark, Element::Water, Element::Fire, Element::Nature};

void ReadLayer(AssetRecord& record, EffectLayer& layer) {
    record.Read("sprite", layer.sprite);
    record.Read("size", layer.size);
    record.Read("count", layer.count);
    record.Read("start", layer.start);
    record.Read("stagger", layer.stagger);
    record.Read("life", layer.life);
    if (layer.life <= 0) record.Reject("life", "must be above 0");
    record.Read("flat", layer.flat);
    record.Read("level", layer.level);
    record.Read("aimed", layer.aimed);
    record.Read("variety", layer.variety);
    using L = EffectLayer;
    // ReadFrom leaves a curve alone when its key is absent, so scale, stretch, opacity and travel
    // stay at 1 and the others at 0.
    for (const auto& [key, curve] : {std::pair{"radius", &L::radius},
                                     {"orbit", &L::orbit},
                                     {"x", &L::x},
                                     {"height", &L::height},
                                     {"rotation", &L::rotation},
                                     {"scale", &L::scale},
                                     {"stretch", &L::stretch},
                                     {"opacity", &L::opacity},
                                     {"travel", &L::travel}})
        (layer.*curve).ReadFrom(record, key);
}

// An entry as it is written. Its sprites that name no palette take the one of the clip it ends up in.
struct Entry {
    // `tone` is the palette of the plain clip, and `with` names a clip whose layers come before
    // the entry's own.
    std::string name, tone, with;
    bool forEachElement = false;
    std::vector<EffectLayer> layers;
};

void AddClip(EffectClips& asset, const Entry& entry, Element element) {
    const bool isPlain = element == Element::None;
    EffectClip clip;
    // For Fire, a `with` of "hit" takes "hit.Fire" if there is one and "hit" otherwise. The layers
    // are copied with the palettes they already have, so those of a plain base keep its tone.
    if (const EffectClip* base = asset.Find(entry.with, element)) clip = *base;
    // Each layer is a copy, because the entry is used again for the next element. "Fx/Ring"
    // becomes "Fx/Ring@Neutral" in the plain clip and "Fx/Ring@Fire" in the one for Fire, while
    // "Fx/Ring@Dark" stays as written in both.
    for (EffectLayer layer : entry.layers) {
        if (layer.sprite.find('@') == std::string::npos)
            layer.sprite =
                Format("{0}@{1}", layer.sprite, isPlain ? entry.tone : std::string(EnumName(element)));
        clip.layers.push_back(std::move(layer));
    }
    // Set after the base was copied, which brought its own name along. An entry that repeats a
    // name replaces the earlier clip.
    clip.name = isPlain ? entry.name : Format("{0}.{1}", entry.name, element);
    asset.clips[clip.name] = clip;
}

void ReadEntry(AssetRecord& record, EffectClips& asset) {
    Entry entry;
    entry.tone = "Neutral";
    record.Read("name", entry.name);
    record.Read("tone", entry.tone);
    record.Read("with", entry.with);
    record.Read("forEachElement", entry.forEachElement);
    record.ReadList("layers", entry.layers, ReadLayer);
    // Asked before the entry adds its own clips, so it cannot build on itself.
    if (!entry.with.empty() && !asset.Find(entry.with)) record.Reject("with", "names no earlier clip");

    AddClip(asset, entry, Element::None);
    if (entry.forEachElement)
        for (const Element element : Elements)
            AddClip(asset, entry, element);
}

} // namespace

float EffectClip::Length() const {
    float length = 0;
    for (const auto& layer : layers)
        length = std::max(length, layer.start + layer.stagger + layer.life);
    return length;
}

const EffectClips* EffectClips::Shipped() {
    return LoadShipped<EffectClips>([](AssetRecord& root, EffectClips& asset) {
        root.ReadEach("clips", [&](AssetRecord& record) { ReadEntry(record, asset); });
    });
}

const EffectClip* EffectClips::Find(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

const EffectClip* EffectClips::Find(std::string_view name, Element element) const {
    const EffectClip* own = Find(Format("{0}.{1}", name, element));
    return own ? own : Find(name);
}

// For Fire this tries "summon.Fire", "summon", "spell.Fire" and "buff" in turn. The plain "spell"
// is passed over, since the spell is looked up by its full name.
const EffectClip* EffectClips::GetSummonClip(Element element) const {
    if (const EffectClip* summon = Find("summon", element)) return summon;
    const EffectClip* spell = Find(Format("spell.{0}", element));
    return spell ? spell : Find("buff");
}

const EffectClip* ElementImpactSet::GetClip(Element element) const {
    switch (element) {
    case Element::Light: return lightImpact;
    case Element::Dark: return darkImpact;
    case Element::Water: return waterImpact;
    case Element::Fire: return fireImpact;
    case Element::Nature: return natureImpact;
    default: return nullptr;
    }
}

std::vector<TribeImpactFXSet> EffectClips::TribeImpactSets() const {
    std::vector<TribeImpactFXSet> sets;
    for (int tribe = static_cast<int>(Tribe::None); tribe <= static_cast<int>(Tribe::Demon); ++tribe) {
        const auto asTribe = static_cast<Tribe>(tribe);
        const std::string name = asTribe == Tribe::None ? "impact" : Format("blow.{0}", asTribe);
        // A tribe gets a set only if its plain clip exists, "blow.Demon" for instance, even though
        // the set holds just the element forms.
        if (!Find(name)) continue;
        // Looks for the exact name without falling back to the plain clip, so an element without a
        // form of its own is null in the set.
        const auto of = [&](Element element) { return Find(Format("{0}.{1}", name, element)); };
        sets.push_back({asTribe, ElementImpactSet{of(Element::Light), of(Element::Dark), of(Element::Water),
                                                  of(Element::Fire), of(Element::Nature)}});
    }
    return sets;
}

std::optional<TribeImpactFXSet> EffectClips::GetTribeImpactSet(Tribe tribe) const {
    for (const TribeImpactFXSet& set : TribeImpactSets())
        if (set.tribe == tribe) return set;
    return std::nullopt;
}

const EffectClip* EffectClips::DefaultImpactClip() const {
    const EffectClip* fallback = Find("impact");
    return fallback ? fallback : Find("hit");
}

// Only the tribe's own set is asked.
const EffectClip* EffectClips::GetImpactClip(Tribe tribe, Element element) const {
    const auto set = GetTribeImpactSet(tribe);
    // If "blow.Demon" exists without a form for Fire, a Demon's fire blow gets the default impact
    // and not the plain "blow.Demon".
    const EffectClip* own = set && set->impacts ? set->impacts->GetClip(element) : nullptr;
    return own ? own : DefaultImpactClip();
}

const EffectClip* EffectClips::GetImpactClipByElement(Element element) const {
    // The set of Tribe::None comes first, so "impact.Fire" is preferred to a tribe's blow of the
    // same element.
    for (const TribeImpactFXSet& set : TribeImpactSets())
        if (const EffectClip* clip = set.impacts ? set.impacts->GetClip(element) : nullptr) return clip;
    return DefaultImpactClip();
}

} // namespace tessivar
