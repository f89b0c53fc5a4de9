#pragma once

#include <string>

#include "battle/views/clips/Curve.h"
#include "content/audio/SoundTypes.h"

namespace tessivar {

struct UnitDef;

// A movement of a figure that faces right. Lengths are pixels and angles degrees.
struct UnitClip {
    // What follows the last "_" of the name: "Attack" for "Heavy_Attack".
    std::string_view State() const { return std::string_view(name).substr(name.rfind('_') + 1); }

    std::string name;
    float length = 1;
    bool loops = false;
    // The share of the way to the target.
    Curve reach;
    Curve forward, lift;
    // Forwards, about the feet.
    Curve lean;
    // Above 1 the figure is taller and thinner.
    Curve stretch = 1;
    // Heard when the progress passes `soundAt`.
    SFXType sound = SFXType::None;
    float soundAt = 0;
};

// The clips of one kind of body.
struct UnitController {
    // Null if it has no clip for the state.
    const UnitClip* Find(std::string_view state) const;

    std::string name;
    // The figure that stands for this kind in the preview.
    std::string model;
    std::vector<std::string> tribes;
    std::vector<UnitClip> clips;
};

struct UnitClips {
    static constexpr std::string_view ResourcesPath = "Battle/UnitClips";
    // Null while the asset is missing or malformed.
    static const UnitClips* Shipped();

    // The one that the unit names, else that of its tribe, else the first. Null if there are none.
    const UnitController* ControllerFor(const UnitDef& def) const;

    std::vector<UnitController> controllers;
};

} // namespace tessivar
