#pragma once

#include "player_data/profile/common_avatar.h"

/// The avatars that the player owns. The one on show is part of the player's identity.
struct UserAvatarData {
    std::vector<AvatarItem> boughtAvatar;
    RECORD(boughtAvatar)

    static UserAvatarData& Instance();

    void AddNewAvatar(const AvatarItem& item);
    bool CheckIsOwn(const AvatarItem& item) const;
};
