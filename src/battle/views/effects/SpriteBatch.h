#pragma once

#include <vector>

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessivar {

// Draws many short-lived sprites without an item for each.
class SpriteBatch : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Sprite {
        // The batch keeps a texture of every image that it has drawn.
        QImage image;
        // From the image's pixels, counted from its centre, to the item.
        QTransform placement;
        float opacity;
    };

    explicit SpriteBatch(QQuickItem* parent = nullptr);

    void Clear();
    // Later sprites lie on top.
    void Add(const Sprite& sprite);

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    std::vector<Sprite> sprites;
};

} // namespace tessivar
