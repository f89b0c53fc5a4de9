#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/runtime/Component.h"
#include "ui/scene/SceneProperties.h"
#include "ui/widgets/Widgets.h"

namespace tessivar {

// A component that is also an item of a QML scene, which fills in its references and settings. It is
// active while it is visible; leave `visible` unbound on whatever C++ shows and hides. A class of a QML
// module names its base with the namespace, `public tessivar::SceneComponent`: the type registrar finds a
// base only by its full name, and qmllint knows no inherited property of a class whose base it lost.
class SceneComponent : public QQuickItem, public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SceneComponent(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // The components in an item's tree, parents first and otherwise in the order they are written.
    static std::vector<QPointer<SceneComponent>> AllIn(QQuickItem& root);

    // This component's own item.
    Widget Self() { return this; }

    void SetActive(bool active) override { Self().SetActive(active); }
    bool IsActiveSelf() const override;
    void Destroy() override { Self().Destroy(); }

protected:
    bool IsActiveInHierarchy() const override { return isVisible(); }
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class SceneHost;
};

} // namespace tessivar
