/*
 * Holds the preferences as one JSON object in memory. The setters only mark a change, and nothing
 * reaches the disk until `Flush`. That call keeps two files: the last good text goes to the
 * previous copy, then the new text to the main file. The constructor loads the main file or,
 * failing that, the previous copy.
 */
#include "platform/storage/preferences.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include "platform/engine/text.h"
#include "platform/engine/world.h"
#include "platform/storage/durable_file.h"

namespace {

bool WriteAtomically(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    // The permissions are narrowed to the owner before any text is written.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         DurableFile::WriteAndCommit(file, text);
    if (!written) Log::Error(Format("Cannot save {0}: {1}. The game will try again.", path, file.errorString()));
    return written;
}

void SetAside(const QString& path) {
    QString aside = path + ".damaged";
    // Looks for a free name, so that earlier damaged files are kept: ".damaged", then ".damaged2",
    // then ".damaged3".
    for (int copy = 2; QFile::exists(aside); ++copy) aside = Format("{0}.damaged{1}", path, copy);
    QFile::rename(path, aside);
    Log::Error(Format("{0} is damaged and has been set aside as {1}.", path, aside));
}

}  // namespace

Preferences& Preferences::Instance() {
    return World::Local<Preferences>();
}

Preferences::Preferences() : Preferences(World::Current().DataPath()) {}

Preferences::Preferences(const QString& folder)
    : path_(QDir(folder).filePath("preferences.json")),
      previousPath_(QDir(folder).filePath("preferences.previous.json")) {
    if (!Load(path_) && Load(previousPath_)) {
        Log::Warning("Using the previous copy of the preferences.");
        // Makes the next `Flush` write the main file again, even if no value is set before it.
        changed_ = true;
    }
}

bool Preferences::HasKey(const QString& key) const {
    return values_.contains(key);
}
int Preferences::GetInt(const QString& key, int fallback) const {
    // The fallback also serves when the stored value has another type, such as the string "5".
    return values_[key].toInt(fallback);
}
float Preferences::GetFloat(const QString& key, float fallback) const {
    return float(values_[key].toDouble(fallback));
}
QString Preferences::GetString(const QString& key, const QString& fallback) const {
    return values_[key].toString(fallback);
}
void Preferences::SetInt(const QString& key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(const QString& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const QString& key, const QString& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const QString& key) {
    values_.remove(key);
    changed_ = true;
}

std::optional<QJsonObject> Preferences::PreviousCopy() const {
    QFile file(previousPath_);
    // Unlike `Load`, this leaves the current values alone and does not move a damaged file.
    const QJsonDocument document = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : "");
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

void Preferences::RestorePreviousCopy() {
    // A failed `Load` leaves the values in memory as they were.
    if (!Load(previousPath_)) return;
    // The main file has to be out of the way: the text now equals `lastGoodText_`, and `Flush`
    // would skip the write if the file were still there.
    if (QFile::exists(path_)) SetAside(path_);
    changed_ = true;
}

bool Preferences::Flush() {
    if (!changed_) return true;
    const QByteArray text = QJsonDocument(values_).toJson();
    // After a recovery the text can equal the last good one while the main file is gone, hence the
    // second test.
    if (text != lastGoodText_ || !QFile::exists(path_)) {
        // The previous copy comes first, and if it fails the main file is not touched. With A on
        // disk and B in memory, A goes to the previous copy and then B to the main file. Before
        // the first save there is no A, and that step is skipped.
        writeFailed_ = (!lastGoodText_.isEmpty() && !WriteAtomically(previousPath_, lastGoodText_)) ||
                       !WriteAtomically(path_, text);
        // `changed_` stays set, so the next call tries again.
        if (writeFailed_) return false;
    }
    lastGoodText_ = text;
    changed_ = writeFailed_ = false;
    return true;
}

bool Preferences::Load(const QString& path) {
    QFile file(path);
    // A missing file is not damage, so nothing is set aside or logged.
    if (!file.exists()) return false;
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Valid JSON that is not an object, such as a list, counts as damaged too.
    if (!document.isObject()) {
        SetAside(path);
        return false;
    }
    values_ = document.object();
    lastGoodText_ = text;
    return true;
}

void Preferences::Set(const QString& key, const QJsonValue& value) {
    values_.insert(key, value);
    // Set even when the value is the same; `Flush` compares the whole text and then spares the
    // write.
    changed_ = true;
}
