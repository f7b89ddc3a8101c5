#pragma once

#include <QColor>
#include <QPolygonF>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTexture>
#include <memory>

/// The scene-graph side of a `Picture`. The tint travels in the vertices, so that pictures of any colour share a batch.
class PictureNode : public QSGGeometryNode {
public:
    PictureNode();

    void SetTexture(QSGTexture* texture, qint64 imageKey);
    qint64 ImageKey() const { return imageKey_; }
    /// Draws `fan`, a triangle fan in item coordinates, out of a picture that lies at `frame`.
    void SetShape(const QPolygonF& fan, const QRectF& frame, QColor tint, bool opaque);

private:
    std::unique_ptr<QSGTexture> texture_;
    qint64 imageKey_ = 0;
};
