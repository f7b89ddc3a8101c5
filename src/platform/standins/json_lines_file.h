#pragma once

#include <QByteArrayList>
#include <QString>

#include "platform/storage/record.h"

/// A file in the data folder with one record a line. When it is full it becomes "<name>.1", replacing the one before.
class JsonLinesFile {
public:
    static constexpr qint64 kMaxBytes = 512 * 1024;

    explicit JsonLinesFile(const QString& name);

    template <class T>
    void Append(const T& entry) {
        AppendLine(ToJson(entry));
    }

    /// Lines that cannot be read, such as one cut short by a crash, are skipped.
    template <class T>
    std::vector<T> ReadAll() const {
        std::vector<T> entries;
        for (const QByteArray& line : Lines()) {
            if (T entry; FromJson(line, entry)) entries.push_back(std::move(entry));
        }
        return entries;
    }

    void Clear();

private:
    void AppendLine(const QByteArray& line);
    QByteArrayList Lines() const;

    QString path_;
};
