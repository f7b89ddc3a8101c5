#pragma once

#include <QQuickImageProvider>

#include "platform/engine/resources.h"

/// Serves sprites to QML as "image://sprite/<resource path>", for shaders and particles.
class SpriteProvider : public QQuickImageProvider {
public:
    SpriteProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
        const Sprite sprite = QUrl::fromPercentEncoding(id.toUtf8());
        *size = Resources::SpriteSize(sprite).toSize();
        return Resources::RenderSprite(sprite, requested.isEmpty() ? *size : requested);
    }
};
