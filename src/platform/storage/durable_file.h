#pragma once

#include <QByteArray>

class QSaveFile;

/// Ends the writing of a file that replaces another, so that neither a kill nor a power cut can leave it torn or empty.
namespace DurableFile {

/// Writes `bytes` into a file opened for writing and puts it in the old one's place. Its data reaches the disk before
/// it replaces the old file, and the folder's entry after, so that the new file is there after a power cut.
[[nodiscard]] bool WriteAndCommit(QSaveFile& file, const QByteArray& bytes);

}  // namespace DurableFile
