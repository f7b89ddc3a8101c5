/*
 * Keeps bought avatars in the player's save; ownership compares avatarID alone, and AddNewAvatar
 * does not check it, so callers ask CheckIsOwn first.
 */
#include "shop/cosmetics/user_avatar_data.h"

#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"

UserAvatarData& UserAvatarData::Instance() {
    return *UserDatas::Instance().avatarData;
}

void UserAvatarData::AddNewAvatar(const AvatarItem& item) {
    boughtAvatar.push_back(item);
    SaveGame();
}

bool UserAvatarData::CheckIsOwn(const AvatarItem& item) const {
    return std::ranges::count(boughtAvatar, item.avatarID, &AvatarItem::avatarID) > 0;
}
