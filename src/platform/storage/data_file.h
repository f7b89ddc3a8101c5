#pragma once

#include <QByteArray>
#include <QString>

/// Small files in the player's data folder, read and written whole.
namespace DataFile {

/// Empty when the file is missing or unreadable.
QByteArray Read(const QString& name);
/// Replaces the file atomically.
[[nodiscard]] bool Write(const QString& name, const QByteArray& content);

}  // namespace DataFile
