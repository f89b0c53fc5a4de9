#include "battle/views/effects/SpriteBatch.h"

#include <memory>
#include <unordered_map>

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>

namespace tessivar {
namespace {

class SpriteNode : public QSGTransformNode {
public:
    SpriteNode(QQuickWindow& window, QSGTexture* texture) : picture(window.createImageNode()) {
        picture->setFiltering(QSGTexture::Linear);
        SetTexture(texture);
        fade->appendChildNode(picture);
        appendChildNode(fade);
    }

    void Show(const SpriteBatch::Sprite& sprite, QSGTexture* texture) {
        if (picture->texture() != texture) SetTexture(texture);
        setMatrix(QMatrix4x4(sprite.placement));
        fade->setOpacity(sprite.opacity);
    }

private:
    void SetTexture(QSGTexture* texture) {
        const QRectF whole(QPointF(), texture->textureSize());
        picture->setTexture(texture);
        picture->setSourceRect(whole);
        picture->setRect(whole.translated(-whole.center()));
    }

    // A node owns its children.
    QSGOpacityNode* fade = new QSGOpacityNode;
    QSGImageNode* picture;
};

// Textures belong to the render thread, so they live and die with this node. Under a plain node the software
// renderer would forget the transforms above.
//
// The software renderer draws again, clipped to the part of the frame that changed, everything that lies
// under it. Sprites scattered over a board cut that part into hundreds of rectangles, and the renderer's
// bookkeeping of them costs more than the pixels that they save; so a clear rectangle over all the sprites,
// changed with them, makes theirs one rectangle.
class BatchNode : public QSGTransformNode {
public:
    explicit BatchNode(QQuickWindow& window) {
        if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software) return;
        cover = window.createRectangleNode();
        cover->setColor(Qt::transparent);
        appendChildNode(cover);
    }

    QSGTexture* TextureOf(const QImage& image, QQuickWindow& window) {
        auto& texture = textures[image.cacheKey()];
        if (!texture) texture.reset(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        return texture.get();
    }

    QSGNode* FirstSprite() const { return cover ? cover->nextSibling() : firstChild(); }

    void Cover(const std::vector<SpriteBatch::Sprite>& sprites) {
        if (!cover) return;
        QRectF area;
        for (const SpriteBatch::Sprite& sprite : sprites) {
            const QRectF whole(QPointF(), sprite.image.size());
            area |= sprite.placement.mapRect(whole.translated(-whole.center()));
        }
        cover->setRect(area.toAlignedRect());
        cover->markDirty(QSGNode::DirtyMaterial);
    }

private:
    QSGRectangleNode* cover = nullptr;
    std::unordered_map<qint64, std::unique_ptr<QSGTexture>> textures;
};

} // namespace

SpriteBatch::SpriteBatch(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void SpriteBatch::Clear() {
    if (!sprites.empty()) update();
    sprites.clear();
}

void SpriteBatch::Add(const Sprite& sprite) {
    if (sprites.empty()) update();
    sprites.push_back(sprite);
}

QSGNode* SpriteBatch::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    auto* batch = node ? static_cast<BatchNode*>(node) : new BatchNode(*window());
    batch->Cover(sprites);
    QSGNode* next = batch->FirstSprite();
    for (const Sprite& sprite : sprites) {
        QSGTexture* texture = batch->TextureOf(sprite.image, *window());
        if (!next) batch->appendChildNode(next = new SpriteNode(*window(), texture));
        static_cast<SpriteNode*>(next)->Show(sprite, texture);
        next = next->nextSibling();
    }
    while (next)
        delete std::exchange(next, next->nextSibling());
    return batch;
}

} // namespace tessivar
