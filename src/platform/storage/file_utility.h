#pragma once

#include <QByteArray>
#include <QString>

/// Files below the player's data folder, by relative path. A path that would leave the folder is refused with an error.
namespace FileUtility {

bool Exists(const QString& path);
/// Empty when the file is missing or unreadable.
QByteArray ReadBytes(const QString& path);
QString ReadText(const QString& path);
/// Creates the folder that would hold the file at `path`.
bool CreateDirectory(const QString& path);
/// Creates an empty file unless there is one.
bool CreateFile(const QString& path);
bool DeleteFile(const QString& path);
/// Replaces the file atomically with `seek` zeros followed by `bytes`.
[[nodiscard]] bool SaveFile(const QString& path, const QByteArray& bytes, qsizetype seek = 0);

/// Whether one path is the other or its tail, whatever their case and kind of slash.
bool IsSameFile(const QString& first, const QString& second);

}  // namespace FileUtility
