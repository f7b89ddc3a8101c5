#pragma once

#include <QMap>

#include "platform/standins/json_lines_file.h"

/// What a stand-in keeps in place of telling a hosted service: a file of the calls that it received.
class ServiceJournal {
public:
    struct Entry {
        qint64 time = 0;  ///< Unix seconds.
        QString call;
        QString name;
        QMap<QString, QString> values;
        RECORD(time, call, name, values)
    };

    explicit ServiceJournal(const QString& fileName) : file_(fileName) {}

    void Note(const QString& call, const QString& name, const QMap<QString, QString>& values = {});
    std::vector<Entry> Entries() const { return file_.ReadAll<Entry>(); }

private:
    JsonLinesFile file_;
};
