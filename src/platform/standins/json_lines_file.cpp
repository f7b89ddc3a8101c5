/*
 * Opens the file anew for each call, so that nothing but the path is kept between calls.
 */
#include "platform/standins/json_lines_file.h"

#include <QFile>
#include <QFileInfo>

#include "platform/engine/world.h"

JsonLinesFile::JsonLinesFile(const QString& name) : path_(World::Current().DataPath(name)) {}

void JsonLinesFile::Clear() {
    QFile::remove(path_);
}

void JsonLinesFile::AppendLine(const QByteArray& line) {
    // A file that does not exist counts as size 0. The old ".1" has to go first, because `rename`
    // does not overwrite.
    if (QFileInfo(path_).size() + line.size() >= kMaxBytes) {
        QFile::remove(path_ + ".1");
        QFile::rename(path_, path_ + ".1");
    }
    QFile file(path_);
    if (!file.open(QIODevice::Append) || file.write(line + '\n') < 0) Log::Warning("Could not write " + path_);
}

QByteArrayList JsonLinesFile::Lines() const {
    QFile file(path_);
    // The newline after the last record yields one empty piece at the end.
    return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QByteArrayList();
}
