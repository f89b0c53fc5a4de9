/*
 * Builds a flat rectangle from the sprite's position and two half-edges, and has the camera
 * project it.
 */
#include "battle/views/world/BillboardSprite.h"

#include "ui/camera/Camera.h"

namespace tessivar {
namespace {

constexpr Vec3 WorldUp{0, 1, 0};
constexpr float ShortestDirection = 0.01f;

} // namespace

void BillboardSprite::Place(const Camera& view) {
    const Projection projection = view.View();
    const float yaw = fixedYawY * DegreesToRadians;
    Vec3 away{std::sin(yaw), 0, std::cos(yaw)};
    Vec3 up = WorldUp;
    if (mode != FixedYaw) {
        away = mode == ViewFacing ? projection.Forward() : WorldPosition() - projection.position;
        if (flipFacing) away = away * -1;
        if (yawOnly)
            away.y = 0;
        else if (useCameraUpWhenFull)
            up = projection.Up();
    }
    // Such a short direction gives no heading, as when yawOnly flattens a vertical one; the last
    // placement stays.
    if (away.Length() < ShortestDirection) return;

    // With up (0,1,0) and away (0,0,1), right is (1,0,0), and the second product gives (0,1,0)
    // again.
    const Vec3 right = Cross(up, away).Normalized();
    const Vec2 half = HalfExtent();
    view.PlaceFlat(this, {WorldPosition(), right * half.x, Cross(away, right).Normalized() * half.y});
}

} // namespace tessivar
