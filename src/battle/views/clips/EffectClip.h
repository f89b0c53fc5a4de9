#pragma once

#include <string>

#include "battle/views/clips/Curve.h"

namespace tessivar {

// Copies of one sprite that move alike, each in a direction of its own. Lengths are world units, angles
// degrees, and the curves run over one copy's life.
struct EffectLayer {
    // With its palette: "Fx/Ring@Fire".
    std::string sprite;
    float size = 1;
    int count = 1;
    // Seconds: when the first copy appears, how much later the last, and how long each lives.
    float start = 0, stagger = 0, life = 0.5f;
    // Lies on the ground, under the figures.
    bool flat = false;
    // Spreads out along the ground, and not in the plane of the screen.
    bool level = false;
    // Turns its top the way it spreads or, if it does not spread, the way it travels.
    bool aimed = false;
    // From 0 to 1: how much the copies differ in size and distance.
    float variety = 0;

    Curve radius, orbit, x, height, rotation;
    Curve scale = 1, stretch = 1, opacity = 1;
    // From the effect's origin (0) to its place (1).
    Curve travel = 1;
};

// A one-shot effect.
struct EffectClip {
    float Length() const;

    // As the clips name it, "spell.Fire" for an element's form.
    std::string name;
    std::vector<EffectLayer> layers;
};

} // namespace tessivar
