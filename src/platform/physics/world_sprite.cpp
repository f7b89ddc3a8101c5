/*
 * Sizes and turns a child picture to match the node's yaw, scale and extent.
 */
#include "platform/physics/world_sprite.h"

WorldSprite::WorldSprite() : picture_(new Picture) {
    picture_->fit = Picture::Fit::Stretch;
    picture_->SetParent(this);
    picture_->SetLocalPosition({});
}

void WorldSprite::SetExtent(QVector2D extent) {
    extent_ = extent;
    OnTurned();
    emit extentChanged();
}

void WorldSprite::OnTurned() {
    // An extent of 2 by 1 at scale 1.5 and 100 units gives 300 by 150.
    const QVector2D size = extent_ * ComposedScale() * Unit();
    picture_->setSize({size.x(), size.y()});
    picture_->SetRotation(-Yaw());
}
