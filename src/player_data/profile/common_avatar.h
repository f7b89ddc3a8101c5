#pragma once

#include "platform/engine/resources.h"
#include "platform/storage/record.h"

/// How an avatar is obtained.
enum class AvatarType { NONE = -1, GIFT, WATCHVIDEO, BUY };

struct AvatarItem {
    QString avatarID;
    QString avatarName = "0";
    Sprite img;
    /// Coins, for an avatar that is bought.
    qint64 price = 0;
    AvatarType type = AvatarType::GIFT;
    RECORD(avatarID, avatarName, img, price, type)
};

/// The catalogue of built-in avatars. A look-up that finds nothing gives the first avatar.
struct CommonAvatar {
    static constexpr int kAll = -1;

    std::vector<AvatarItem> avatars;
    RECORD(avatars)

    static CommonAvatar& Instance();

    bool isAvatarValid(const QString& id) const;
    AvatarItem GetAvatarItemById(const QString& id) const;
    Sprite GetAvatarById(const QString& id) const { return GetAvatarItemById(id).img; }
    /// By its place in the list.
    Sprite GetAvatarById(int index) const;
    /// By the file name of its picture.
    Sprite GetAvatarByName(const QString& name) const;
    /// The number of one of the avatars that new players and made-up opponents are given.
    static int GetRandomAvatar();

    /// Puts the catalogue in the shop's order, what the player does not own first, and returns the start of it.
    std::vector<AvatarItem> GetAvatars(int count = kAll);

private:
    AvatarItem At(qsizetype index) const;
};
