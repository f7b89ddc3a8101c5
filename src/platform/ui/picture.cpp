/*
 * Draws a sprite as a textured shape in the scene graph. The setters store state and call
 * `update`; `updatePaintNode` then works out the frame, gets an image of that size in pixels, and
 * hands the node the part to show. A sprite with held pixels is scaled here, while others are
 * rendered to size by `Resources`.
 */
#include "platform/ui/picture.h"

#include <QQuickWindow>
#include <cmath>
#include <numbers>

#include "platform/engine/screen.h"
#include "platform/ui/picture_node.h"

namespace {

constexpr QSize kLargestTexture(4096, 4096);

QPolygonF CornersOf(const QRectF& rect) {
    return QList{rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
}

/// The part of `rect` that a hand sweeps from twelve o'clock in `turns`; negative turns go anticlockwise.
QPolygonF SweptPart(const QRectF& rect, double turns) {
    const auto edgeAt = [&rect](double turn) {
        // Turn 0 points up, as y grows downwards.
        const QPointF direction(std::sin(turn * 2 * std::numbers::pi), -std::cos(turn * 2 * std::numbers::pi));
        // Dividing by the larger component moves the point from the circle to the edge of a
        // square, which the next line stretches to the rectangle. An eighth of a turn thus meets
        // its corner exactly.
        const QPointF onSquare = direction / std::max(std::abs(direction.x()), std::abs(direction.y()));
        return rect.center() + QPointF(onSquare.x() * rect.width(), onSquare.y() * rect.height()) / 2;
    };
    QPolygonF fan(QList{rect.center(), edgeAt(0)});
    // Corners lie at 0.125, 0.375 and so on; without them the outline would cut across. Half a
    // turn gives centre, top middle, top right, bottom right, bottom middle.
    for (double corner = 0.125; corner < std::abs(turns); corner += 0.25) fan << edgeAt(std::copysign(corner, turns));
    return fan << edgeAt(turns);
}

}  // namespace

Picture::Picture() {
    // Without this flag Qt Quick does not call `updatePaintNode`.
    setFlag(ItemHasContents);
    connect(this, &Graphic::colorChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

void Picture::SetSprite(const Sprite& sprite) {
    if (sprite == sprite_) return;
    const bool missing = !sprite.isEmpty() && !Resources::HasSprite(sprite);
    if (missing) Log::Error("There is no picture " + sprite);
    sprite_ = missing ? Sprite() : sprite;
    heldPixels_ = Resources::SpritePixels(sprite_);
    // The new sprite may be drawn at the same size, and `Render` compares only sizes.
    heldScaled_ = {};
    update();
    emit spriteChanged();
}

void Picture::SetFillAmount(float amount) {
    // NaN fails the comparison and becomes 0.
    amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (std::exchange(fillAmount_, amount) == amount) return;
    update();
    emit fillAmountChanged();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Owning the old node means that the early returns below delete it.
    std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
    if (!isVisible() || sprite_.isEmpty() || fillAmount_ == 0) return nullptr;
    const QRectF frame = Frame();
    const QSize pixels = (frame.size() * Screen::PixelsPerUnit()).toSize().boundedTo(kLargestTexture);
    if (pixels.isEmpty()) return nullptr;

    if (!node) node = std::make_unique<PictureNode>();
    // Copies of an unchanged QImage share a cache key, so the texture is made again only for a
    // different image.
    if (const QImage image = Render(pixels); image.cacheKey() != node->ImageKey()) {
        node->SetTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas), image.cacheKey());
    }
    // A covering frame reaches beyond the item, so the shape is cut to the item's bounds.
    node->SetShape(FilledPart(frame & boundingRect()), frame, Color(), opaque);
    return node.release();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    Graphic::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QImage Picture::Render(QSize pixels) {
    if (heldPixels_.isNull()) return Resources::RenderSprite(sprite_, pixels);
    if (heldScaled_.size() != pixels)
        heldScaled_ = heldPixels_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return heldScaled_;
}

QRectF Picture::Frame() const {
    if (fit == Fit::Stretch) return boundingRect();
    const auto mode = fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    const QSizeF source = heldPixels_.isNull() ? Resources::SpriteSize(sprite_) : QSizeF(heldPixels_.size());
    // A 100 by 50 picture in a 100 by 100 item becomes 200 by 100 for Cover, and stays 100 by 50
    // when fitted inside.
    QRectF frame({}, source.scaled(size(), mode));
    frame.moveCenter(boundingRect().center());
    return frame;
}

QPolygonF Picture::FilledPart(const QRectF& shown) const {
    // The part taken away, opposite the named side: at 0.25 of a width of 200, Left cuts 150 and
    // keeps the left 50.
    const QSizeF cut = shown.size() * (1 - fillAmount_);
    switch (fillFrom) {
        case FillFrom::Left: return CornersOf(shown.adjusted(0, 0, -cut.width(), 0));
        case FillFrom::Right: return CornersOf(shown.adjusted(cut.width(), 0, 0, 0));
        case FillFrom::Bottom: return CornersOf(shown.adjusted(0, cut.height(), 0, 0));
        case FillFrom::Top: return CornersOf(shown.adjusted(0, 0, 0, -cut.height()));
        case FillFrom::Clockwise: return SweptPart(shown, fillAmount_);
        case FillFrom::Anticlockwise: return SweptPart(shown, -fillAmount_);
    }
    return CornersOf(shown);
}
