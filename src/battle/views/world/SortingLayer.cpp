/*
 * Looks a layer up by name from any item of the scene, and moves items between layers by changing
 * their parent.
 */
#include "battle/views/world/SortingLayer.h"

namespace tessivar {

SortingLayer* SortingLayer::Named(const QQuickItem& item, std::string_view name) {
    auto* root = const_cast<QQuickItem*>(&item);
    // Climbs to the topmost item so that the search covers the whole tree, not just the branch
    // around the item.
    while (root->parentItem())
        root = root->parentItem();
    for (const auto& component : AllIn(*root))
        if (auto* layer = qobject_cast<SortingLayer*>(component.data());
            layer && FromQt(layer->layerName) == name)
            return layer;
    return nullptr;
}

bool SortingLayer::MoveInto(QQuickItem& item, std::string_view name) {
    SortingLayer* layer = Named(item, name);
    if (!layer) return false;
    if (item.parentItem() != layer) item.setParentItem(layer);
    return true;
}

} // namespace tessivar
