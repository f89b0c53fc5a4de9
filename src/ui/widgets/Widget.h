#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/runtime/Event.h"
#include "platform/runtime/Tween.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

// A handle to an item of a scene. While it is unset, or once the item is gone, a call does nothing and a
// question gives a neutral answer. Lengths are reference pixels; y is up and angles counter-clockwise.
class Widget {
public:
    Widget(QQuickItem* item = nullptr) : item(item) {}

    QQuickItem* Item() const { return item; }
    operator QQuickItem*() const { return item; }

    // Shows or hides the item, which enables or disables the components in it.
    void SetActive(bool active) const;
    // Whether it and all its ancestors are shown.
    bool IsActive() const { return item && item->isVisible(); }
    // Whether it would be shown if its parent were.
    bool IsActiveSelf() const;

    // While off, taps pass through the item and all in it, and controls look disabled.
    void SetInteractable(bool interactable) const;
    bool IsInteractable() const { return item && item->isEnabled(); }

    // The name by which tap scripts find it.
    void SetName(std::string_view name) const;
    std::string Name() const;
    // Among siblings, a higher order is drawn on top.
    void SetOrder(float order) const;
    Widget Parent() const { return item ? item->parentItem() : nullptr; }

    // Each of these has `get()` and `set(value)`, and can be tweened.
    Property<float> Alpha() const;
    Property<float> Scale() const;
    // Scales each axis about the centre, on top of `Scale`.
    Property<Vec2> AxisScale() const;
    Property<float> Rotation() const;
    // The item's centre, from its parent's centre. For items that no anchor or layout places.
    Property<Vec2> Position() const;
    // A displacement from wherever the item is placed.
    Property<Vec2> Offset() const;
    Property<Vec2> Size() const;

    void SetAlpha(float alpha) const;
    void SetScale(float scale) const;
    void SetRotation(float degrees) const;
    void SetPosition(Vec2 position) const;
    void KillTweens() const { Tween::KillAllOf(Item()); }

    // The `Position` that a child of `space` needs in order to lie centred on this item.
    Vec2 CenterIn(const Widget& space) const;
    // The size that such a child needs in order to cover it.
    Vec2 SizeIn(const Widget& space) const;
    // Draws the item through a further transform, which may be projective.
    void SetProjection(const QTransform& projection) const;

    // Ends the components in it and removes it from the scene; its memory stays until the frame ends.
    void Destroy() const;

protected:
    QVariant Read(const char* property) const;
    // Replaces the property's binding, if it has one.
    void Write(const char* property, const QVariant& value) const;
    // The event that the item's signal, such as "clicked()", raises.
    Event<>* Signal(const char* signature) const;

    template <class T, class Get, class Set>
    Property<T> MakeProperty(int channel, Get get, Set set) const {
        return {{Item(), channel, [target = item] { return !target.isNull(); }},
                [target = item, get] { return target ? T(get(*target)) : T{}; },
                [target = item, set](T value) {
                    if (target) set(*target, value);
                }};
    }

    enum Channel { OfAlpha, OfScale, OfAxisScale, OfRotation, OfPosition, OfOffset, OfSize, OfTint, OfFill };

    QPointer<QQuickItem> item;
};

} // namespace tessivar
