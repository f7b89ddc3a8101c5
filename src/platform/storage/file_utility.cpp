/*
 * Works on files below the data folder, turning each relative path into a full one with `Resolve`.
 * A refused path comes back empty, and the checks that follow then fail: `Exists` says no, and
 * `CreateDirectory` returns false, which stops `SaveFile` before it opens anything. `IsSameFile`
 * compares text and does not touch the disk.
 */
#include "platform/storage/file_utility.h"

#include <QDir>
#include <QSaveFile>

#include "platform/engine/world.h"
#include "platform/storage/durable_file.h"

namespace FileUtility {
namespace {

/// Empty, which names no file, when the path is refused.
QString Resolve(const QString& path) {
    // Cleaning folds inner ".." parts, so any that lead outside end up in front: "a/../b" becomes
    // "b" and passes, "a/../../b" becomes "../b" and is refused.
    const QString clean = QDir::cleanPath(path);
    if (QDir::isRelativePath(clean) && clean.section('/', 0, 0) != "..") return World::Current().DataPath(clean);
    Log::Error("This path leaves the data folder: " + path);
    return {};
}

QString Normalized(QString path) {
    return path.replace('\\', '/').replace("//", "/").toLower();
}

}  // namespace

bool Exists(const QString& path) {
    return QFileInfo(Resolve(path)).isFile();
}

QByteArray ReadBytes(const QString& path) {
    if (!Exists(path)) return {};
    QFile file(Resolve(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ReadText(const QString& path) {
    return QString::fromUtf8(ReadBytes(path));
}

bool CreateDirectory(const QString& path) {
    const QString file = Resolve(path);
    // An empty path has to stop here, as its folder would be the working directory.
    return !file.isEmpty() && QFileInfo(file).dir().mkpath(".");
}

bool CreateFile(const QString& path) {
    return Exists(path) || SaveFile(path, {});
}
bool DeleteFile(const QString& path) {
    return Exists(path) && QFile::remove(Resolve(path));
}

bool SaveFile(const QString& path, const QByteArray& bytes, qsizetype seek) {
    if (!CreateDirectory(path)) return false;
    // With `seek` 2, "AB" is saved as two zero bytes, then A and B. Nothing of the old content is
    // carried over.
    const QByteArray content = QByteArray(seek, '\0') + bytes;
    QSaveFile file(Resolve(path));
    return file.open(QIODevice::WriteOnly) && DurableFile::WriteAndCommit(file, content);
}

bool IsSameFile(const QString& first, const QString& second) {
    // The slash in front lets a tail match only at the start of a name: "save.json" matches
    // "data/save.json" but not "mysave.json".
    const QString one = '/' + Normalized(first);
    const QString other = '/' + Normalized(second);
    return one.endsWith(other) || other.endsWith(one);
}

}  // namespace FileUtility
