/*
 * Lets game code handle a `QQuickItem` in the game's terms: positions run from the parent's centre
 * with y up, and angles turn counter-clockwise. The setters do nothing on an empty handle.
 * Opacity, scale, rotation, position and size live in the item itself, while offset, axis scale
 * and projection share one `ExtraTransform`, which leaves the item's own x and y alone. QML
 * properties and signals are reached by name.
 */
#include "ui/widgets/Widget.h"

#include <QMatrix4x4>
#include <QQmlProperty>

#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "ui/scene/SceneComponent.h"
#include "ui/widgets/SignalRelay.h"

namespace tessivar {
namespace {

// Qt only tells whether an item is shown in the end, so what was last asked for is kept beside it.
constexpr const char* ActiveSelf = "activeSelf";

// What handles add to an item's own placement.
class ExtraTransform : public QQuickTransform {
public:
    // The transform is a child of the item, so it is found again here and dies with it. The cast
    // is dynamic because the class has no `Q_OBJECT`.
    static ExtraTransform& Of(QQuickItem& item) {
        for (auto* child : item.children())
            if (auto* existing = dynamic_cast<ExtraTransform*>(child)) return *existing;
        return *new ExtraTransform(item);
    }

    template <class T>
    void Set(T ExtraTransform::*member, const T& value) {
        // An unchanged value asks for no update.
        if (std::exchange(this->*member, value) != value) update();
    }

    // The last factor acts first: a point is scaled about the centre, then moved, then projected.
    // In a 100 x 40 item with axis scale (2, 1) and offset (10, 5), the top left corner goes from
    // (0, 0) to (-40, -5), as y up is negative in Qt.
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D center(item.boundingRect().center());
        if (!projection.isIdentity()) *matrix *= QMatrix4x4(projection);
        matrix->translate(QVector3D(ToQt(offset)) + center);
        matrix->scale(axisScale.x, axisScale.y);
        matrix->translate(-center);
    }

    Vec2 offset;
    Vec2 axisScale{1, 1};
    QTransform projection;

private:
    explicit ExtraTransform(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }
    QQuickItem& item;
};

QPointF CenterOf(const QQuickItem* item) {
    return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

Vec2 ToVec2(QSizeF size) {
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

} // namespace

void Widget::SetActive(bool active) const {
    if (!item) return;
    item->setProperty(ActiveSelf, active);
    item->setVisible(active);
}

// Under a hidden parent Qt reports the item as hidden too, so only what `SetActive` stored can
// tell its own state. Until something is stored, that reads as false.
bool Widget::IsActiveSelf() const {
    if (!item || item->isVisible() || Parent().IsActive()) return IsActive();
    return item->property(ActiveSelf).toBool();
}

void Widget::SetInteractable(bool interactable) const {
    if (item) item->setEnabled(interactable);
}

void Widget::SetName(std::string_view name) const {
    if (item) item->setObjectName(ToQt(name));
}

std::string Widget::Name() const {
    return item ? FromQt(item->objectName()) : "";
}

void Widget::SetOrder(float order) const {
    if (item) item->setZ(order);
}

Property<float> Widget::Alpha() const {
    return MakeProperty<float>(OfAlpha, std::mem_fn(&QQuickItem::opacity),
                               std::mem_fn(&QQuickItem::setOpacity));
}

Property<float> Widget::Scale() const {
    return MakeProperty<float>(OfScale, std::mem_fn(&QQuickItem::scale), std::mem_fn(&QQuickItem::setScale));
}

// Reading also creates the transform if the item has none, at scale (1, 1).
Property<Vec2> Widget::AxisScale() const {
    return MakeProperty<Vec2>(
        OfAxisScale, [](QQuickItem& target) { return ExtraTransform::Of(target).axisScale; },
        [](QQuickItem& target, Vec2 scale) {
            ExtraTransform::Of(target).Set(&ExtraTransform::axisScale, scale);
        });
}

Property<float> Widget::Rotation() const {
    return MakeProperty<float>(
        OfRotation, [](QQuickItem& target) { return AngleFromQt(target.rotation()); },
        [](QQuickItem& target, float degrees) { Widget(&target).SetRotation(degrees); });
}

Property<Vec2> Widget::Position() const {
    return MakeProperty<Vec2>(
        OfPosition,
        [](QQuickItem& target) {
            return FromQt(target.position() + CenterOf(&target) - CenterOf(target.parentItem()));
        },
        [](QQuickItem& target, Vec2 position) { Widget(&target).SetPosition(position); });
}

Property<Vec2> Widget::Offset() const {
    return MakeProperty<Vec2>(
        OfOffset, [](QQuickItem& target) { return ExtraTransform::Of(target).offset; },
        [](QQuickItem& target, Vec2 offset) {
            ExtraTransform::Of(target).Set(&ExtraTransform::offset, offset);
        });
}

Property<Vec2> Widget::Size() const {
    return MakeProperty<Vec2>(
        OfSize, [](QQuickItem& target) { return ToVec2(target.size()); },
        [](QQuickItem& target, Vec2 size) {
            target.setSize({size.x, size.y});
        });
}

void Widget::SetAlpha(float alpha) const {
    if (item) item->setOpacity(alpha);
}

void Widget::SetScale(float scale) const {
    if (item) item->setScale(scale);
}

void Widget::SetRotation(float degrees) const {
    if (item) item->setRotation(AngleToQt(degrees));
}

// Qt places the top left corner, so both centres enter. With a 200 x 100 parent and a 40 x 20
// item, (30, 10) puts the corner at (110, 30). It is worked out once: resizing either later
// changes what `Position` reads.
void Widget::SetPosition(Vec2 position) const {
    if (item) item->setPosition(CenterOf(item->parentItem()) + ToQt(position) - CenterOf(item));
}

Vec2 Widget::CenterIn(const Widget& space) const {
    return item && space ? FromQt(item->mapToItem(space, CenterOf(item)) - CenterOf(space)) : Vec2{};
}

Vec2 Widget::SizeIn(const Widget& space) const {
    // A turned item gives the upright bounds around it: 100 x 40 after a quarter turn gives 40 x
    // 100.
    return item && space ? ToVec2(item->mapRectToItem(space, item->boundingRect()).size()) : Vec2{};
}

void Widget::SetProjection(const QTransform& projection) const {
    if (item) ExtraTransform::Of(*item).Set(&ExtraTransform::projection, projection);
}

// Components are destroyed while their item still exists. The item hides at once but is deleted
// from the event loop, so a handler of its own that calls this can still return.
void Widget::Destroy() const {
    const auto doomed = item;
    if (!doomed) return;
    for (const auto& component : SceneComponent::AllIn(*doomed))
        if (component) component->Component::Destroy();
    KillTweens();
    doomed->setVisible(false);
    doomed->deleteLater();
}

QVariant Widget::Read(const char* property) const {
    return item ? item->property(property) : QVariant();
}

void Widget::Write(const char* property, const QVariant& value) const {
    if (item && !QQmlProperty::write(item, QString::fromLatin1(property), value))
        Log::Error("[Ui] {0} '{1}' does not take '{2}'", item->metaObject()->className(), Name(), property);
}

// The event belongs to a relay that dies with the item, so the pointer must not outlive it.
Event<>* Widget::Signal(const char* signature) const {
    return item ? &SignalRelay::Of(*item, signature).OnRaised : nullptr;
}

} // namespace tessivar
