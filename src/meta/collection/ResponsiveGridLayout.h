#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/scene/SceneProperties.h"

namespace tessivar {

// Sizes its children from its own width and places them in rows, whenever its size changes.
class ResponsiveGridLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_SETTING(int, columns) = 4;
    // A cell's height over its width.
    SCENE_SETTING(double, aspectRatio) = 1.417;
    SCENE_SETTING(double, spacingXRatio) = 0.015;
    SCENE_SETTING(double, spacingYRatio) = 0.05;
    SCENE_SETTING(double, paddingXRatio) = 0.02;
    SCENE_SETTING(double, paddingYRatio) = 0.02;

private:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void UpdateLayout();
};

} // namespace tessivar
