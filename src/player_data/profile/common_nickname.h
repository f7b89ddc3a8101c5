/*
 * Holds the nickname config, whose list is optional so that an absent one can be told from an
 * empty one.
 */
#pragma once

#include "platform/storage/record.h"

struct NicknameData {
    std::vector<QString> names;
    RECORD(names)
};

/// The names of made-up opponents.
struct CommonNickname {
    std::optional<NicknameData> nickname;
    RECORD(nickname)

    static const CommonNickname& Instance();

    QString GetRandomNickname() const;
};
