#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/runtime/Owner.h"

namespace tessivar {

// Something that rides on a text item, written as the item's child in QML or made on it in C++. It finds
// the item when it wakes and is enabled while the item shows, as a component is.
class TextCompanion : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    explicit TextCompanion(QObject* parent = nullptr) : QObject(parent) {}

    // The first companion of type T on the item, or null.
    template <class T>
    static T* FindOn(const QQuickItem& item) {
        for (auto* child : item.children())
            if (auto* found = qobject_cast<T*>(child)) return found;
        return nullptr;
    }

    // Null when the companion's parent is not an item.
    QQuickItem* TextItem() const { return text; }
    bool IsEnabled() const { return enabled; }

protected:
    // Finds the item and enables the companion if the item shows; once. QML calls it when the companion
    // is complete; one made in C++ calls it itself.
    void Wake();
    virtual void OnWake() {}
    // Subscribe with `WhileEnabled`, which is released as the companion is disabled.
    virtual void OnEnable() {}
    Owner& WhileEnabled() { return whileEnabled; }

    void classBegin() override {}
    void componentComplete() override { Wake(); }

private:
    void RefreshActivation();

    QPointer<QQuickItem> text;
    Owner whileEnabled;
    bool awake = false;
    bool enabled = false;
};

} // namespace tessivar
