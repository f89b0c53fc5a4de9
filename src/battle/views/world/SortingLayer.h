#pragma once

#include <string_view>

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A named layer of the battle's world. The scene draws its layers in the order it declares them, so whatever
// is moved into one is drawn over everything in the layers before it and under everything in those after
// it; within the layer, the items' own order decides. A layer has the camera's geometry.
class SortingLayer : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    SCENE_SETTING(QString, layerName);

    // The layer of that name in the scene that holds `item`, or null.
    static SortingLayer* Named(const QQuickItem& item, std::string_view name);
    // Moves `item` into the layer of that name. Answers whether there was such a layer; without one the item
    // stays where it is.
    static bool MoveInto(QQuickItem& item, std::string_view name);
};

} // namespace tessivar
