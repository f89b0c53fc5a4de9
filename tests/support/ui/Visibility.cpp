/*
 * Walks the item tree to tell what is visible, what it reads and what would take a press. Both
 * walks sort children by `z` with a stable sort, so siblings of equal `z` keep their order and the
 * later one lies on top. One walk goes from bottom to top; the other goes from top to bottom and
 * stops at the first item that meets the press.
 */
#include "support/ui/Visibility.h"

#include <ranges>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>

#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

constexpr qreal FaintestOpacity = 0.02;

void CollectShown(QQuickItem& item, qreal opacity, std::vector<QQuickItem*>& shown) {
    // Opacity multiplies down the tree: an item at 0.1 inside one at 0.1 has 0.01, below the
    // limit, and is left out with all its children.
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < FaintestOpacity) return;
    shown.push_back(&item);
    auto children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto* child : children)
        CollectShown(*child, opacity, shown);
}

std::string OwnText(const QQuickItem& item) {
    const auto text = item.property("text").toString();
    const bool styled = item.inherits("QQuickText") && item.property("textFormat").toInt() != Qt::PlainText;
    return FromQt(styled ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
}

// A text accepts presses only to look for links in itself.
bool TakesPress(const QQuickItem& item, QPointF place) {
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText") &&
           item.contains(item.mapFromScene(place)) && IsOnScreen(item, place);
}

// In the order that Qt offers a press: children from the top, then the item. Opacity does not matter.
QQuickItem* FirstToMeet(QQuickItem& item, QQuickItem& target, QPointF place) {
    // Meeting the target first means that nothing above it takes the press, whether or not the
    // target would take it itself.
    if (&item == &target) return &item;
    // A disabled item is passed over with its children, unless the target is inside it: the walk
    // must still get there.
    if (!item.isVisible() || (!item.isEnabled() && !item.isAncestorOf(&target))) return nullptr;
    auto children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (auto* met = FirstToMeet(**child, target, place)) return met;
    return TakesPress(item, place) ? &item : nullptr;
}

} // namespace

std::vector<QQuickItem*> ShownItems(QQuickItem& root) {
    std::vector<QQuickItem*> shown;
    CollectShown(root, 1, shown);
    return shown;
}

std::string TextOf(QQuickItem& item) {
    std::vector<std::string> texts;
    // Starts at the item itself with full opacity, so faded ancestors do not count. The item's own
    // `text` serves only when no text or input inside shows any.
    for (const auto* inner : ShownItems(item))
        if (auto text = OwnText(*inner);
            !text.empty() && (inner->inherits("QQuickText") || inner->inherits("QQuickTextInput")))
            texts.push_back(std::move(text));
    return texts.empty() ? OwnText(item) : Join(texts, " | ");
}

bool IsOnScreen(const QQuickItem& item, QPointF place) {
    for (const auto* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (ancestor->clip() && !ancestor->contains(ancestor->mapFromScene(place))) return false;
    return QRectF(QPointF(), item.window()->size()).contains(place);
}

QQuickItem* CoverOf(QQuickItem& target, QPointF place) {
    auto* met = FirstToMeet(*target.window()->contentItem(), target, place);
    return met == &target ? nullptr : met;
}

std::string Describe(const QQuickItem& item) {
    if (!item.objectName().isEmpty()) return FromQt(item.objectName());
    const auto* named = item.parentItem();
    while (named && named->objectName().isEmpty())
        named = named->parentItem();
    const std::string type = item.metaObject()->className();
    return named ? Format("a {0} in {1}", type, Describe(*named)) : "a " + type;
}

} // namespace tessivar
