#pragma once

#include <QByteArray>
#include <QString>

/// The addresses, keys and switches of the `--settings` file, over the defaults in "Settings/defaults.json", which
/// lists every setting there is.
namespace Settings {

QString Text(const QString& key);
int Number(const QString& key);
bool Flag(const QString& key);

/// What is wrong with the text of a settings file; empty when nothing is.
QString Check(const QByteArray& text);

}  // namespace Settings
