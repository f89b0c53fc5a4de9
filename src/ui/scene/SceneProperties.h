#pragma once

#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "ui/widgets/Widget.h"

// Each macro declares a member of a component together with the QML property of the same name.
// clang-format off

// A handle or a `Link` that the scene fills in: `SCENE_REF(Label, titleText);`
#define SCENE_REF(Handle, name) \
    Q_PROPERTY(QQuickItem* name MEMBER name) \
    Handle name

// A vector of them, from an array: `SCENE_LIST(Picture, stars);` and `stars: [first, second]`.
#define SCENE_LIST(Handle, name) \
    Q_PROPERTY(QVariantList name MEMBER name) \
    ::tessivar::HandleList<Handle> name

// Something to make copies of: `SCENE_TEMPLATE(MailItemView, rowTemplate);` and `rowTemplate: MailRow {}`.
#define SCENE_TEMPLATE(Made, name) \
    Q_PROPERTY(QQmlComponent* name MEMBER name) \
    ::tessivar::Template<Made> name

// A number, boolean, `QString` or `QColor` that the scene may set: `SCENE_SETTING(float, fade) = 0.3f;`
#define SCENE_SETTING(Type, name) \
    Q_PROPERTY(Type name MEMBER name FINAL) \
    Type name

// A value that the scene binds to and C++ changes through the setter: `SCENE_VALUE(int, gold, SetGold);`
#define SCENE_VALUE(Type, name, Setter) \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed(); \
    void Setter(const Type& next) { \
        if (std::exchange(name, next) != next) Q_EMIT name##Changed(); \
    } \
    Type name {}

// clang-format on

namespace tessivar {

// A reference to another component of the scene, whose class need only be declared. Test it before use.
template <class T>
class Link {
public:
    Link(QQuickItem* item = nullptr) : item(item) {}

    T* Get() const { return dynamic_cast<T*>(item.data()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator QQuickItem*() const { return item; }

private:
    QPointer<QQuickItem> item;
};

template <class Handle>
struct HandleList : std::vector<Handle> {
    HandleList() = default;
    HandleList(const QVariantList& items) {
        for (const auto& item : items)
            this->emplace_back(qobject_cast<QQuickItem*>(item.value<QObject*>()));
    }

    operator QVariantList() const {
        QVariantList items;
        for (QQuickItem* item : *this)
            items.append(QVariant::fromValue(item));
        return items;
    }
    bool operator==(const QVariantList& items) const { return items == operator QVariantList(); }
};

// Makes an item as the last child of `parent`, and wakes its components. Null if either is missing.
QQuickItem* Instantiate(QQmlComponent* source, const Widget& parent);

// `Made` is a component, of which `Instantiate` gives a pointer, or a kind of handle.
template <class Made>
class Template {
public:
    Template(QQmlComponent* source = nullptr) : source(source) {}
    operator QQmlComponent*() const { return source; }

    auto Instantiate(const Widget& parent) const {
        auto* item = tessivar::Instantiate(source, parent);
        if constexpr (std::derived_from<Made, Widget>)
            return Made(item);
        else
            return dynamic_cast<Made*>(item);
    }

private:
    QPointer<QQmlComponent> source;
};

} // namespace tessivar
