#include "battle/views/world/StillPicture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTextureProvider>

#include "ui/art/RasterItem.h"

namespace tessivar {
namespace {

// Takes the picture when its source asks for it, before the frame is drawn, and only then marks it changed.
class KeptNode : public QSGNode {
public:
    explicit KeptNode(QSGImageNode* picture) : picture(picture) {
        setFlag(UsePreprocess);
        appendChildNode(picture);
    }

    void preprocess() override {
        if (auto* layer = qobject_cast<QSGDynamicTexture*>(picture->texture());
            layer && layer->updateTexture())
            picture->markDirty(DirtyMaterial);
    }

    QSGImageNode* picture;
};

} // namespace

StillPicture::StillPicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void StillPicture::SetSource(QQuickItem* next) {
    if (source == next) return;
    source = next;
    update();
    Q_EMIT sourceChanged();
}

QSGNode* StillPicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // The source's texture may be asked for only while the scene graph is synchronised.
    QSGTextureProvider* provider =
        source && source->isTextureProvider() ? source->textureProvider() : nullptr;
    if (provider && provider != watched) {
        watched = provider;
        connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                Qt::QueuedConnection);
    }
    QSGTexture* texture = provider ? provider->texture() : nullptr;
    if (!texture || size().isEmpty()) {
        delete node;
        // The source's texture exists once the source has been synchronised, which may come after this item.
        if (source && source->isVisible())
            QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        return nullptr;
    }
    auto* kept = node ? static_cast<KeptNode*>(node) : new KeptNode(window()->createImageNode());
    if (kept->picture->texture() != texture) {
        kept->picture->setOwnsTexture(false);
        kept->picture->setTexture(texture);
    }
    // The size that the source takes its picture at, which the texture has once it is taken again.
    const QSize taken = source->property("textureSize").toSize();
    kept->picture->setRect(OnWholePixels(*this, boundingRect(), RenderedScale(*this),
                                         taken.isEmpty() ? texture->textureSize() : taken));
    kept->picture->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    kept->picture->setFiltering(QSGTexture::Linear);
    return kept;
}

} // namespace tessivar
