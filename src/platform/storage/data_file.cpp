/*
 * Reads and writes whole files, the latter through `QSaveFile`, which leaves the target alone
 * until `commit`.
 */
#include "platform/storage/data_file.h"

#include <QFile>
#include <QSaveFile>

#include "platform/engine/world.h"

QByteArray DataFile::Read(const QString& name) {
    QFile file(World::Current().DataPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool DataFile::Write(const QString& name, const QByteArray& content) {
    QSaveFile file(World::Current().DataPath(name));
    // A short write counts as a failure; without the commit the old content stays.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}
