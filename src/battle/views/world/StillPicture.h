#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSGTextureProvider>
#include <QtQml/qqmlregistration.h>

namespace tessivar {

// Shows the picture that `source`, a ShaderEffectSource that is not live, keeps of its item, and draws it
// again only when that picture is taken anew. Without a GPU, a ShaderEffectSource shown itself is drawn again
// in every frame, and with it everything that overlaps it; `source` itself is then left at no opacity.
class StillPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource NOTIFY sourceChanged)

public:
    explicit StillPicture(QQuickItem* parent = nullptr);

    QQuickItem* Source() const { return source; }
    void SetSource(QQuickItem* next);
    Q_SIGNAL void sourceChanged();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    QPointer<QQuickItem> source;
    QPointer<QSGTextureProvider> watched;
};

} // namespace tessivar
