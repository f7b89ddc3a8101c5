#include "platform/storage/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace DurableFile {
namespace {

/// A file system that cannot sync keeps nothing more by failing the save.
bool Synced(int result) {
    return result == 0 || errno == EINVAL;
}

bool SyncFolder(const QString& folder) {
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = Synced(::fsync(handle));
    ::close(handle);
    return synced;
}

}  // namespace

bool WriteAndCommit(QSaveFile& file, const QByteArray& bytes) {
    // The explicit flush matters: `commit` alone overlooks a buffered write that fails. A file that is not committed
    // is thrown away, and the old one stays.
    return file.write(bytes) == bytes.size() && file.flush() && Synced(::fdatasync(file.handle())) && file.commit() &&
           SyncFolder(QFileInfo(file.fileName()).absolutePath());
}

}  // namespace DurableFile
