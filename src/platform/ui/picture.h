#pragma once

#include "platform/engine/resources.h"
#include "platform/ui/graphic.h"

/// Draws a sprite, sharp at any size, multiplied by `color` and cut to `fillAmount`. Without a sprite it draws nothing.
class Picture : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite READ GetSprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(float fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)
public:
    enum class Fit { Contain, Stretch, Cover };
    Q_ENUM(Fit)
    /// Where a partial fill starts; `Clockwise` and `Anticlockwise` sweep from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
    Q_ENUM(FillFrom)

    Picture();

    TUNED(Fit, fit, Fit::Contain)
    TUNED(FillFrom, fillFrom, FillFrom::Left)
    /// Promises that the sprite has no transparent part, which makes a large one cheaper to draw.
    TUNED(bool, opaque, false)

    Sprite GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite);
    float FillAmount() const { return fillAmount_; }
    /// Limited to 0..1; what is not a number counts as 0.
    void SetFillAmount(float amount);

signals:
    void spriteChanged();
    void fillAmountChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QRectF Frame() const;
    QPolygonF FilledPart(const QRectF& shown) const;
    QImage Render(QSize pixels);

    Sprite sprite_;
    // A picture made at run time is held while it is shown, so that its maker may drop it without a gap on screen.
    QImage heldPixels_;
    QImage heldScaled_;
    float fillAmount_ = 1;
};
