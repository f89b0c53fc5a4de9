/*
 * Ties the life of a QML item to that of a runtime component: an item that QML completes is queued
 * with the host to be woken, and a change of visibility refreshes its activation.
 */
#include "ui/scene/SceneComponent.h"

#include "ui/scene/SceneHost.h"

namespace tessivar {
namespace {

void Collect(QQuickItem& item, std::vector<QPointer<SceneComponent>>& found) {
    // The search goes on below a component, so nested ones are found after the one that holds
    // them.
    if (auto* component = qobject_cast<SceneComponent*>(&item)) found.emplace_back(component);
    for (auto* child : item.childItems())
        Collect(*child, found);
}

} // namespace

std::vector<QPointer<SceneComponent>> SceneComponent::AllIn(QQuickItem& root) {
    std::vector<QPointer<SceneComponent>> found;
    Collect(root, found);
    return found;
}

bool SceneComponent::IsActiveSelf() const {
    return Widget(const_cast<SceneComponent*>(this)).IsActiveSelf();
}

void SceneComponent::componentComplete() {
    QQuickItem::componentComplete();
    // Items that the host makes and wakes itself are queued here too; the host passes over those
    // already in a scene when it works through the queue.
    SceneHost::Current().WakeLater(*this);
}

void SceneComponent::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Qt sends this when the effective visibility changes, so hiding a parent counts as well, in
    // line with `isVisible`.
    if (change == ItemVisibleHasChanged) RefreshActivation();
}

} // namespace tessivar
