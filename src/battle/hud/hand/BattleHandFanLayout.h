#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/Math.h"

namespace tessivar {

// Where each card of a hand sits: a fan that drops and tilts towards both ends, with the selected card
// lifted, larger and straighter. It only computes. y is up and angles turn counter-clockwise.
class BattleHandFanLayout {
public:
    struct Shape {
        // The centre of a fan that has no origin.
        Vec2 fanOriginOffset;
        float fanSpacingX = 260;
        float fanCurveY = 36;
        float fanAngle = 14;
        float baseScale = 1;
        float selectedLiftY = 28;

        bool operator==(const Shape&) const = default;
    };

    // The fan's centre, and the width that the cards' centres are squeezed into.
    struct Origin {
        Vec2 center;
        float width = 0;
    };

    struct Target {
        Vec2 position;
        float rotation = 0;
        float scale = 1;
    };

    // One target for each slot, by whether it holds a card. An empty slot lies at the centre.
    std::vector<Target> BuildTargets(const std::vector<bool>& occupied, int selectedIndex,
                                     std::optional<Origin> fanOrigin = {}) const;

    // Takes over the shape that a hand view was given: once, and only if this layout has none of its own.
    void TryMigrateFromLegacy(const Shape& legacy);

    bool MirrorX() const { return mirrorX; }
    bool MirrorY() const { return mirrorY; }
    void SetMirrorX(bool mirror) { mirrorX = mirror; }
    void SetMirrorY(bool mirror) { mirrorY = mirror; }

    Shape shape;
    bool constrainToOriginWidth = true;
    float minSpacingX = 60;
    float edgePadding = 20;
    // The width of a card at scale 1, when known. A hand too wide for its origin is then scaled down, its
    // spacing with it, instead of squeezed until each card covers the next. The origin's width is still
    // that of the cards' centres at scale 1.
    float cardWidth = 0;
    float selectedScaleMul = 1.03f;
    float selectedAngleMul = 0.35f;

private:
    struct Fit {
        float spacing;
        float scale;
    };
    Fit FitCards(float gaps, const std::optional<Origin>& fanOrigin) const;
    bool HoldsDefaults() const;

    bool mirrorX = false;
    bool mirrorY = false;
    bool migrated = false;
};

} // namespace tessivar
