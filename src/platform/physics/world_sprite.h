#pragma once

#include "platform/physics/world_node.h"
#include "platform/ui/picture.h"

/// A picture that lies flat in the 3D world and turns with its node's yaw.
class WorldSprite : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite READ GetSprite WRITE SetSprite)
    Q_PROPERTY(QColor color READ Color WRITE SetColor)
    /// Along its right and forward axes, in world units.
    Q_PROPERTY(QVector2D extent READ Extent WRITE SetExtent NOTIFY extentChanged)
public:
    WorldSprite();

    Sprite GetSprite() const { return picture_->GetSprite(); }
    void SetSprite(const Sprite& sprite) { picture_->SetSprite(sprite); }
    QColor Color() const { return picture_->Color(); }
    void SetColor(QColor color) { picture_->SetColor(color); }
    QVector2D Extent() const { return extent_; }
    void SetExtent(QVector2D extent);

signals:
    void extentChanged();

protected:
    void OnTurned() override;

private:
    Picture* picture_;
    QVector2D extent_{1, 1};
};
