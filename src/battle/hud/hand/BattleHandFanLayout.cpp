/*
 * Computes position, tilt and scale for each slot of a hand from the slots that hold a card. The
 * spacing and the common scale are settled first, to fit the width of the origin. The cards are
 * then spread evenly around the centre, and the selected one is adjusted last.
 */
#include "battle/hud/hand/BattleHandFanLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessivar {

std::vector<BattleHandFanLayout::Target>
BattleHandFanLayout::BuildTargets(const std::vector<bool>& occupied, int selectedIndex,
                                  std::optional<Origin> fanOrigin) const {
    const Vec2 center = fanOrigin ? fanOrigin->center : shape.fanOriginOffset;
    // An empty hand gives -1, which `FitCards` answers with the plain shape.
    const auto gaps = static_cast<float>(std::ranges::count(occupied, true) - 1);
    const auto [spacing, scale] = FitCards(gaps, fanOrigin);
    const float rightwards = mirrorX ? -1.f : 1.f;
    const float upwards = mirrorY ? -1.f : 1.f;

    std::vector<Target> targets(occupied.size(), {center, 0, shape.baseScale});
    // Counted in gaps from the middle: three cards stand at -1, 0 and 1. With the default shape
    // and no origin that gives x -260, 0 and 260, heights -36, 0 and -36, and angles 14, 0 and
    // -14.
    float fromMiddle = -gaps / 2;
    for (int slot = 0; slot < std::ssize(occupied); ++slot) {
        if (!occupied[slot]) continue;
        // From -1 to 1 across the hand. A single card has no gaps to divide by and stands upright
        // in the middle.
        const float outwards = gaps > 0 ? 2 * fromMiddle / gaps : 0;
        float height = -std::abs(outwards) * shape.fanCurveY;
        auto& target = targets[slot];
        target.rotation = -outwards * shape.fanAngle * rightwards;
        target.scale = scale;
        if (slot == selectedIndex) {
            height += shape.selectedLiftY;
            target.rotation *= selectedAngleMul;
            target.scale *= selectedScaleMul;
        }
        target.position = center + Vec2{spacing * fromMiddle * rightwards, height * upwards};
        // Only slots with a card advance, so the fan closes over empty ones.
        ++fromMiddle;
    }
    return targets;
}

BattleHandFanLayout::Fit BattleHandFanLayout::FitCards(float gaps,
                                                       const std::optional<Origin>& fanOrigin) const {
    const Fit asSet{shape.fanSpacingX, shape.baseScale};
    if (!constrainToOriginWidth || !fanOrigin || gaps < 1) return asSet;
    const float available = fanOrigin->width - 2 * edgePadding;
    if (shape.fanSpacingX * gaps <= available) return asSet;
    // With a width of 840, padding 20 and five cards, 800 is left for four gaps, so the spacing
    // drops from 260 to 200. The minimum spacing wins over the width.
    if (cardWidth <= 0) return {std::max(available / gaps, minSpacingX), shape.baseScale};
    // The outer cards reach half a card beyond the outer centres.
    const float scale =
        std::min(shape.baseScale, (available + cardWidth) / (gaps * shape.fanSpacingX + cardWidth));
    // With a card width of 200 in the same case, the scale is 1000 / 1240, about 0.81, and the
    // spacing about 210.
    return {shape.fanSpacingX * scale, scale};
}

// A layout counts as untouched while each of its numbers is within a rounding of its default.
bool BattleHandFanLayout::HoldsDefaults() const {
    constexpr float Tolerance = 0.001f;
    const BattleHandFanLayout defaults;
    const auto near = [](float value, float expected) { return std::abs(value - expected) <= Tolerance; };
    const Vec2 offset = shape.fanOriginOffset;
    return offset.x * offset.x + offset.y * offset.y < 1e-10f &&
           near(shape.fanSpacingX, defaults.shape.fanSpacingX) &&
           near(shape.fanCurveY, defaults.shape.fanCurveY) && near(shape.fanAngle, defaults.shape.fanAngle) &&
           near(shape.baseScale, defaults.shape.baseScale) &&
           near(shape.selectedLiftY, defaults.shape.selectedLiftY) &&
           near(selectedScaleMul, defaults.selectedScaleMul) &&
           near(selectedAngleMul, defaults.selectedAngleMul);
}

void BattleHandFanLayout::TryMigrateFromLegacy(const Shape& legacy) {
    // Marked as done even if nothing is taken over, so later calls have no effect.
    if (std::exchange(migrated, true)) return;
    if (HoldsDefaults()) shape = legacy;
}

} // namespace tessivar
