#pragma once

#include "platform/storage/record.h"

/// The envelope of every reply of the game API.
template <class Data>
struct ResponseData {
    bool success = false;
    QString reason;
    std::optional<Data> data;
    RECORD(success, reason, data)

    /// The `data` of a reply's text; nothing when the text is unreadable or has none.
    static std::optional<Data> DataOf(const QString& text) {
        ResponseData reply;
        return FromJson(text.toUtf8(), reply) ? std::move(reply.data) : std::nullopt;
    }
};
