#pragma once

#include <optional>

#include "platform/runtime/Math.h"

namespace tessivar {

constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Ray {
    // Where it meets the plane through `point`, if that is in front of it.
    std::optional<Vec3> Hit(Vec3 point, Vec3 normal) const;

    Vec3 origin, direction;
};

// A perspective view of the world. Places in the view are measured from its centre, y up.
struct Projection {
    // How far in front of the camera a point is.
    float Depth(Vec3 point) const { return Dot(point - position, Forward()); }
    // Pixels to a world unit at the point's depth.
    float ScaleAt(Vec3 point) const;
    Vec2 Project(Vec3 point) const;
    Ray RayThrough(Vec2 place) const;

    Vec3 Forward() const;
    Vec3 Up() const;

    Vec3 position;
    // Degrees; positive looks down. At 0 the camera looks along z.
    float pitch = 0;
    // Pixels to a world unit at a depth of 1.
    float focalLength = 1000;
};

} // namespace tessivar
