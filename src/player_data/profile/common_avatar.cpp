/*
 * Looks avatars up in the shared catalogue by id, place or picture name, and sorts it for the
 * shop. The look-ups turn their result into an index and leave the bounds to At, which falls back
 * to the first avatar, or to a blank item when the catalogue is empty.
 */
#include "player_data/profile/common_avatar.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"
#include "shop/cosmetics/user_avatar_data.h"

namespace {

/// The avatars after these are only sold.
constexpr int kGivenAvatars = 24;

}  // namespace

CommonAvatar& CommonAvatar::Instance() {
    return LoaderUtility::GetConfig<CommonAvatar>("Games/Configs/Avatars");
}

bool CommonAvatar::isAvatarValid(const QString& id) const {
    return !id.isEmpty() && GameUtils::FindBy(avatars, &AvatarItem::avatarID, id);
}

AvatarItem CommonAvatar::GetAvatarItemById(const QString& id) const {
    // A failed search yields the end, whose distance equals the size; At treats that as out of
    // range.
    return At(std::ranges::find(avatars, id, &AvatarItem::avatarID) - avatars.begin());
}

Sprite CommonAvatar::GetAvatarById(int index) const {
    return At(index).img;
}

Sprite CommonAvatar::GetAvatarByName(const QString& name) const {
    // Compares what follows the last slash, so "a/b/12" is found as "12".
    const auto pictureName = [](const AvatarItem& item) { return item.img.section('/', -1); };
    return At(std::ranges::find(avatars, name, pictureName) - avatars.begin()).img;
}

int CommonAvatar::GetRandomAvatar() {
    return Random::Main().Range(1, kGivenAvatars + 1);
}

std::vector<AvatarItem> CommonAvatar::GetAvatars(int count) {
    const auto shopOrder = [](const AvatarItem& item) {
        // False sorts before true, so avatars not yet owned lead, and within each half the order
        // is GIFT, WATCHVIDEO, BUY.
        return std::pair(UserAvatarData::Instance().CheckIsOwn(item), item.type);
    };
    // This reorders the shared list itself, so a place given to GetAvatarById(int) refers to the
    // order left by the latest sort.
    std::ranges::stable_sort(avatars, {}, shopOrder);
    if (count < 0 || count > std::ssize(avatars)) return avatars;
    return {avatars.begin(), avatars.begin() + count};
}

AvatarItem CommonAvatar::At(qsizetype index) const {
    if (avatars.empty()) return {};
    return index >= 0 && index < std::ssize(avatars) ? avatars[index] : avatars.front();
}
