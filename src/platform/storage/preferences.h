#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

/// The key-value store, kept as "preferences.json" in the data folder. Changes reach the disk at `Flush`, and when the
/// world ends.
///
/// The file is replaced atomically, with its data on the disk first, and its previous good copy is kept. A damaged file
/// is set aside, never overwritten.
class Preferences {
public:
    static Preferences& Instance();

    /// The store of the current world's data folder.
    Preferences();
    explicit Preferences(const QString& folder);

    bool HasKey(const QString& key) const;
    /// Undefined when the key is missing.
    QJsonValue GetValue(const QString& key) const { return values_.value(key); }
    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;
    void SetInt(const QString& key, int value);
    void SetFloat(const QString& key, float value);
    void SetString(const QString& key, const QString& value);
    void DeleteKey(const QString& key);
    /// Everything the store holds now, written or not.
    const QJsonObject& Values() const { return values_; }

    /// The values of the previous good copy; nothing when it is missing or damaged.
    std::optional<QJsonObject> PreviousCopy() const;
    /// Goes back to the previous good copy, and sets the current file aside as damaged.
    void RestorePreviousCopy();

    /// False, with an error, when the write failed; the world then tries again every few seconds.
    bool Flush();
    bool HasFailedWrite() const { return writeFailed_; }

private:
    bool Load(const QString& path);
    void Set(const QString& key, const QJsonValue& value);

    QString path_;
    QString previousPath_;
    QJsonObject values_;
    QByteArray lastGoodText_;
    bool changed_ = false;
    bool writeFailed_ = false;
};
