/*
 * Turns sprite names and asset paths into pictures and bytes. A sprite name leads to one of three
 * sources: the emoji font, a picture added at run time, or an SVG in the linked archive.
 * RenderSprite checks the name, then a cache keyed by name and size, and draws only on a miss.
 * AddSprite and DropSprite keep the added pictures and their sizes in step. These tables belong to
 * the current world, while Register, Exists, Read and List need none.
 */
#include "platform/engine/resources.h"

#include <QCache>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include "platform/engine/text.h"
#include "platform/engine/world.h"

/// The archive of assets/, which the build links in.
extern "C" const uchar kAssetArchive[];

namespace Resources {
namespace {

constexpr QLatin1String kEmojiPrefix("emoji:");
constexpr QSize kEmojiSize(136, 128);
constexpr int kEmojiPixelSize = 109;  // the one size in which the font holds its pictures
// 40 MiB. Each entry is charged its image's byte count, so one large picture can push out many
// small ones.
constexpr qsizetype kCachedBytes = 40 << 20;

struct Sprites {
    QHash<Sprite, QImage> added;
    int addedEver = 0;  // names are never given twice, even after a drop
    QHash<Sprite, QSizeF> sizes;
    QCache<QString, QImage> rendered{kCachedBytes};
};

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage DrawEmoji(const QString& characters) {
    QImage image = BlankImage(kEmojiSize);
    QPainter painter(&image);
    QFont font("Noto Color Emoji");
    font.setPixelSize(kEmojiPixelSize);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, characters);
    return image;
}

QImage DrawSvg(const Sprite& sprite, QSize pixels) {
    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    QSvgRenderer(":/" + sprite + ".svg").render(&painter);
    return image;
}

QImage Draw(const Sprite& sprite, QSize pixels) {
    const QImage bitmap = sprite.startsWith(kEmojiPrefix) ? DrawEmoji(sprite.mid(kEmojiPrefix.size()))
                                                          : World::Local<Sprites>().added.value(sprite);
    // A null bitmap means the name is neither an emoji nor an added picture. The SVG is drawn
    // directly at the wanted size, so it is not blurred by scaling as a bitmap would be.
    if (bitmap.isNull()) return DrawSvg(sprite, pixels);
    return bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void Register() {
    QResource::registerResource(kAssetArchive);
}

bool Exists(const QString& path) {
    return QFile::exists(":/" + path);
}

std::optional<QByteArray> Read(const QString& path) {
    QFile file(":/" + path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QStringList List(const QString& folder, const QString& extension) {
    QStringList paths;
    for (QDirIterator files(":/" + folder, {"*." + extension}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        // Cuts the leading ":/" and the dotted extension: ":/Art/Icons/coin.svg" with "svg"
        // becomes "Art/Icons/coin".
        paths << files.next().mid(2).chopped(extension.size() + 1);
    }
    paths.sort();
    return paths;
}

bool HasSprite(const Sprite& sprite) {
    // Any text after the emoji prefix passes. The world is tested before its table is touched, so
    // file sprites can be looked up with no world.
    return sprite.startsWith(kEmojiPrefix) || Exists(sprite + ".svg") ||
           (World::Exists() && World::Local<Sprites>().added.contains(sprite));
}

QSizeF SpriteSize(const Sprite& sprite) {
    if (sprite.startsWith(kEmojiPrefix)) return kEmojiSize;
    QHash<Sprite, QSizeF>& sizes = World::Local<Sprites>().sizes;
    // Only a name that exists is stored; any other gets an invalid size.
    if (!sizes.contains(sprite) && HasSprite(sprite))
        sizes[sprite] = QSvgRenderer(":/" + sprite + ".svg").viewBoxF().size();
    return sizes.value(sprite);
}

QImage RenderSprite(const Sprite& sprite, QSize pixels) {
    if (!HasSprite(sprite)) {
        Log::Error("There is no picture " + sprite);
        return {};
    }
    auto& rendered = World::Local<Sprites>().rendered;
    const QString key = Format("{0}@{1}x{2}", sprite, pixels.width(), pixels.height());
    if (const QImage* cached = rendered.object(key)) return *cached;
    const QImage image = Draw(sprite, pixels);
    // The local image is returned, not the cached one, because insert deletes an entry at once
    // when it costs more than the whole cache.
    rendered.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

Sprite AddSprite(const QImage& image) {
    if (image.isNull()) return {};
    Sprites& sprites = World::Local<Sprites>();
    const Sprite sprite = Format("added:{0}", sprites.addedEver++);
    sprites.added[sprite] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    sprites.sizes[sprite] = image.size();
    return sprite;
}

QImage SpritePixels(const Sprite& sprite) {
    return World::Exists() ? World::Local<Sprites>().added.value(sprite) : QImage();
}

void DropSprite(const Sprite& sprite) {
    Sprites& sprites = World::Local<Sprites>();
    if (!sprites.added.remove(sprite)) return;
    sprites.sizes.remove(sprite);
    // The '@' ends the name: without it, dropping "added:1" would also discard "added:10@64x64".
    const QString renderedPrefix = sprite + '@';
    for (const QString& key : sprites.rendered.keys()) {
        if (key.startsWith(renderedPrefix)) sprites.rendered.remove(key);
    }
}

}  // namespace Resources
