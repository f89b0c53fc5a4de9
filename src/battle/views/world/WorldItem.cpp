/*
 * Keeps an item's place in world units and has the camera lay it out again whenever either of them
 * changes.
 */
#include "battle/views/world/WorldItem.h"

#include "platform/runtime/SceneManager.h"
#include "ui/camera/Camera.h"

namespace tessivar {

void WorldItem::SetWorldPosition(Vec3 position) {
    worldX = position.x;
    worldY = position.y;
    worldZ = position.z;
    // Until Awake has found a camera this does nothing, and the position is just stored.
    Refresh();
}

void WorldItem::Awake() {
    camera = FindComponent<Camera>();
    if (camera) camera->OnChanged.Subscribe(*this, &WorldItem::Refresh);
}

void WorldItem::Place(const Camera& view) {
    view.PlaceUpright(this, WorldPosition(), pixelsPerUnit);
}

Vec2 WorldItem::HalfExtent() const {
    // At 100 pixels to a unit, an item 200 pixels wide has a half-width of 200 * 0.005 = 1 unit.
    return Vec2{static_cast<float>(width()), static_cast<float>(height())} * (0.5f / pixelsPerUnit);
}

void WorldItem::Refresh() {
    if (camera) Place(*camera);
}

void GroundItem::Place(const Camera& view) {
    const Vec2 half = HalfExtent();
    view.PlaceFlat(this, {WorldPosition(), {half.x, 0, 0}, {0, 0, half.y}});
}

} // namespace tessivar
