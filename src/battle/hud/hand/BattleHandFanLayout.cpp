#include "battle/hud/hand/BattleHandFanLayout.h"

#include <utility>

namespace tessivar {

std::vector<BattleHandFanLayout::Target>
BattleHandFanLayout::BuildTargets(const std::vector<bool>& occupied, int selectedIndex,
                                  std::optional<Origin> fanOrigin) const {
    const Vec2 center = fanOrigin ? fanOrigin->center : shape.fanOriginOffset;
    const auto gaps = static_cast<float>(std::ranges::count(occupied, true) - 1);
    const float spacing = Spacing(gaps, fanOrigin);
    const float rightwards = mirrorX ? -1.f : 1.f;
    const float upwards = mirrorY ? -1.f : 1.f;

    std::vector<Target> targets(occupied.size(), {center, 0, shape.baseScale});
    float fromMiddle = -gaps / 2;
    for (int slot = 0; slot < std::ssize(occupied); ++slot) {
        if (!occupied[slot]) continue;
        const float outwards = gaps > 0 ? 2 * fromMiddle / gaps : 0;
        float height = -std::abs(outwards) * shape.fanCurveY;
        auto& target = targets[slot];
        target.rotation = -outwards * shape.fanAngle * rightwards;
        if (slot == selectedIndex) {
            height += shape.selectedLiftY;
            target.rotation *= selectedAngleMul;
            target.scale *= selectedScaleMul;
        }
        target.position = center + Vec2{spacing * fromMiddle * rightwards, height * upwards};
        ++fromMiddle;
    }
    return targets;
}

float BattleHandFanLayout::Spacing(float gaps, const std::optional<Origin>& fanOrigin) const {
    if (!constrainToOriginWidth || !fanOrigin || gaps < 1) return shape.fanSpacingX;
    const float available = fanOrigin->width - 2 * edgePadding;
    return shape.fanSpacingX * gaps > available ? std::max(available / gaps, minSpacingX) : shape.fanSpacingX;
}

void BattleHandFanLayout::TryMigrateFromLegacy(const Shape& legacy) {
    if (std::exchange(migrated, true)) return;
    const BattleHandFanLayout defaults;
    if (shape == defaults.shape && selectedScaleMul == defaults.selectedScaleMul &&
        selectedAngleMul == defaults.selectedAngleMul)
        shape = legacy;
}

} // namespace tessivar
