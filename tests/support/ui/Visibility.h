#pragma once

#include <string>
#include <vector>

#include <QPointF>

class QQuickItem;

// What a player can see and reach in a tree of items.
namespace tessivar {

// The items that are visible and not faded out, from the bottom of the picture to its top.
std::vector<QQuickItem*> ShownItems(QQuickItem& root);

// The texts that are shown in the item, without styling and joined by " | ".
std::string TextOf(QQuickItem& item);

// Whether the place in the window is inside it and not clipped away by one of the item's ancestors.
bool IsOnScreen(const QQuickItem& item, QPointF place);

// The item above `target` that would take a press at the place in the window, if there is one.
QQuickItem* CoverOf(QQuickItem& target, QPointF place);

// The item's name, or else its type and its nearest named ancestor.
std::string Describe(const QQuickItem& item);

} // namespace tessivar
