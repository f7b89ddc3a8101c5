#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

/// A picture, named by its resource path without the extension ("Art/Icons/coin"). "emoji:" and some characters names
/// a glyph of the colour emoji font. Empty means no picture.
using Sprite = QString;

/// The files under assets/, compiled into the program.
namespace Resources {

/// Makes the compiled-in files readable. Call it once, before anything else here.
void Register();

/// `path` includes the extension.
bool Exists(const QString& path);
std::optional<QByteArray> Read(const QString& path);
/// The resource paths, without extension, of all files with `extension` at any depth below `folder`.
QStringList List(const QString& folder, const QString& extension);

bool HasSprite(const Sprite& sprite);
/// The size that the picture was drawn for.
QSizeF SpriteSize(const Sprite& sprite);
/// The picture stretched to `pixels`; null, with an error, when there is none.
QImage RenderSprite(const Sprite& sprite, QSize pixels);
/// Names a picture made at run time, such as a download, until it is dropped or the world ends.
Sprite AddSprite(const QImage& image);
/// The pixels of a picture made at run time; null for any other sprite.
QImage SpritePixels(const Sprite& sprite);
/// Forgets a picture made at run time. Whoever holds its pixels keeps them.
void DropSprite(const Sprite& sprite);

}  // namespace Resources
