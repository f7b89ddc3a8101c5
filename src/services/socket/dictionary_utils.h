#pragma once

#include "platform/storage/record.h"

namespace VelNet::DictionaryUtils {

/// Sets each field of the record `target` that `map` names. A text field takes the value as it is; any other reads it
/// as JSON, so a number may come quoted.
template <class T>
ReadResult Decode(T& target, const QMap<QString, QString>& map) {
    ReadResult outcome;
    auto decodeField = [&]<class Field>(std::string_view name, Field& field) {
        const QString key = QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (!map.contains(key)) return;
        if constexpr (std::is_same_v<Field, QString>) {
            field = map[key];
        } else if (const ReadResult read = FromJson(map[key].toUtf8(), field); !read) {
            outcome = {key + ": " + read.error};
        }
    };
    target.Fields(decodeField);
    return outcome;
}

}  // namespace VelNet::DictionaryUtils
