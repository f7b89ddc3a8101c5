/*
 * Draws a textured triangle mesh whose tint is stored per vertex. The node owns its geometry,
 * material and texture, while the material only borrows the texture pointer that `SetTexture`
 * hands it. `SetTexture` has to come before the first `SetShape`, which reads the texture's
 * sub-rectangle to work out coordinates. When rendering, the material creates the shader, which
 * uploads matrix and opacity and binds the texture.
 */
#include "platform/ui/picture_node.h"

#include <QSGMaterialShader>
#include <cstring>

namespace {

// One vertex as the GPU reads it: 16 bytes of floats, then 4 of colour. Field order and types must
// match `TintedAttributes`, because the attribute offsets follow from the order listed there.
struct TintedVertex {
    float x, y, u, v;
    uchar red, green, blue, alpha;
};

const QSGGeometry::AttributeSet& TintedAttributes() {
    using Attribute = QSGGeometry::Attribute;
    static const Attribute kAttributes[] = {
        Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
    };
    // Static because the geometry keeps a reference to the set, not a copy.
    static const QSGGeometry::AttributeSet kSet{3, sizeof(TintedVertex), kAttributes};
    return kSet;
}

struct TintedMaterial : QSGMaterial {
    QSGTexture* texture = nullptr;

    QSGMaterialType* type() const override {
        // The address of this one object identifies the material type, so it must be shared by all
        // instances.
        static QSGMaterialType type;
        return &type;
    }

    // Orders materials by texture; 0 tells the renderer that two nodes can share a batch. The cast
    // holds because the renderer compares only materials of equal `type()`. The texture must be
    // set by then.
    int compare(const QSGMaterial* other) const override {
        const qint64 mine = texture->comparisonKey();
        const qint64 theirs = static_cast<const TintedMaterial*>(other)->texture->comparisonKey();
        return (mine > theirs) - (mine < theirs);
    }

    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
};

struct TintedShader : QSGMaterialShader {
    TintedShader() {
        setShaderFileName(VertexStage, ":/Shaders/picture.vert.qsb");
        setShaderFileName(FragmentStage, ":/Shaders/picture.frag.qsb");
    }

    // Fills the uniform block: the matrix in bytes 0 to 63, the opacity at byte 64. The shaders'
    // block must keep this layout.
    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
        constexpr size_t kMatrixBytes = 16 * sizeof(float);
        const float opacity = state.opacity();
        std::memcpy(state.uniformData()->data(), state.combinedMatrix().constData(), kMatrixBytes);
        std::memcpy(state.uniformData()->data() + kMatrixBytes, &opacity, sizeof opacity);
        return true;
    }

    // Runs while the frame is prepared; committing here queues any pending upload, without which
    // the texture could be sampled before its pixels arrive.
    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        *texture = static_cast<TintedMaterial*>(material)->texture;
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

QSGMaterialShader* TintedMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new TintedShader;
}

}  // namespace

PictureNode::PictureNode() {
    setGeometry(new QSGGeometry(TintedAttributes(), 0));
    geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    setMaterial(new TintedMaterial);
    setFlags(OwnsGeometry | OwnsMaterial);
}

// Takes ownership of `texture` and deletes the previous one. The material is pointed at the new
// texture first, so it never holds a deleted one.
void PictureNode::SetTexture(QSGTexture* texture, qint64 imageKey) {
    texture->setFiltering(QSGTexture::Linear);
    static_cast<TintedMaterial*>(material())->texture = texture;
    texture_.reset(texture);
    imageKey_ = imageKey;
    markDirty(DirtyMaterial);
}

void PictureNode::SetShape(const QPolygonF& fan, const QRectF& frame, QColor tint, bool opaque) {
    const QRectF source = texture_->normalizedTextureSubRect();
    // The scene graph blends premultiplied colours: pure red at alpha 128 becomes red 128, alpha
    // 128.
    const QRgb colour = qPremultiply(tint.rgba());
    // Maps an item point to its place in the texture's sub-rectangle, which may be part of an
    // atlas. With a frame from x 100, 200 wide, and a source from 0 to 1, x 150 gives u 0.25. The
    // frame's sides must not be zero.
    const auto vertexAt = [&](QPointF point) {
        return TintedVertex{float(point.x()),
                            float(point.y()),
                            float(source.x() + source.width() * (point.x() - frame.x()) / frame.width()),
                            float(source.y() + source.height() * (point.y() - frame.y()) / frame.height()),
                            uchar(qRed(colour)),
                            uchar(qGreen(colour)),
                            uchar(qBlue(colour)),
                            uchar(qAlpha(colour))};
    };

    // A fan of n points makes n - 2 triangles of three vertices: a rectangle's 4 points give 6
    // vertices.
    geometry()->allocate(int(fan.size() - 2) * 3);
    auto* vertex = static_cast<TintedVertex*>(geometry()->vertexData());
    for (qsizetype i = 2; i < fan.size(); ++i) {
        for (const QPointF point : {fan[0], fan[i - 1], fan[i]}) *vertex++ = vertexAt(point);
    }
    // An opaque sprite still needs blending once the tint is translucent.
    material()->setFlag(QSGMaterial::Blending, !opaque || tint.alpha() < 255);
    markDirty(DirtyGeometry | DirtyMaterial);
}
