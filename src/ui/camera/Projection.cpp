/*
 * Converts between world points and places in the view; Project and RayThrough share the same
 * axes, so a ray passes through the points that project onto its place.
 */
#include "ui/camera/Projection.h"

namespace tessivar {
namespace {

constexpr Vec3 Right{1, 0, 0};
constexpr float NearestDepth = 0.01f;

} // namespace

std::optional<Vec3> Ray::Hit(Vec3 point, Vec3 normal) const {
    const float distance = Dot(point - origin, normal) / Dot(direction, normal);
    // A ray parallel to the plane divides by zero, which gives an infinity or NaN; a negative
    // distance lies behind the origin.
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return origin + direction * distance;
}

float Projection::ScaleAt(Vec3 point) const {
    // The floor keeps points at or behind the camera from dividing by zero or flipping over.
    return focalLength / std::max(Depth(point), NearestDepth);
}

Vec2 Projection::Project(Vec3 point) const {
    return Vec2{Dot(point - position, Right), Dot(point - position, Up())} * ScaleAt(point);
}

Ray Projection::RayThrough(Vec2 place) const {
    return {position, (Forward() * focalLength + Right * place.x + Up() * place.y).Normalized()};
}

Vec3 Projection::Forward() const {
    // At a pitch of 90 this is (0, -1, 0), straight down, and Up is (0, 0, 1).
    return {0, -std::sin(pitch * DegreesToRadians), std::cos(pitch * DegreesToRadians)};
}

Vec3 Projection::Up() const {
    return {0, std::cos(pitch * DegreesToRadians), std::sin(pitch * DegreesToRadians)};
}

} // namespace tessivar
