/*
 * Puts four unlike catalogues and player records behind the one CosmeticRange interface, so that a
 * page can list, grant and apply a cosmetic knowing only its kind and a text id. List reads the
 * catalogue and the record afresh on each call and returns copies, so its owned and inUse flags
 * are a snapshot and must be fetched again after Add or Use. Numeric ids leave as text and come
 * back through toInt, so Add and Use expect an id that List gave for the same kind.
 */
#include "shop/cosmetics/cosmetic_range.h"

#include "player_data/profile/common_avatar.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_info.h"
#include "shop/cosmetics/border_configs.h"
#include "shop/cosmetics/sticker_configs.h"
#include "shop/cosmetics/table_configs.h"
#include "shop/cosmetics/table_datas.h"
#include "shop/cosmetics/user_avatar_data.h"
#include "shop/cosmetics/user_border_data.h"

namespace {

class Avatars : public CosmeticRange {
    std::vector<Cosmetic> List() const override {
        std::vector<Cosmetic> list;
        for (const AvatarItem& avatar : CommonAvatar::Instance().GetAvatars()) {
            const bool owned = UserAvatarData::Instance().CheckIsOwn(avatar);
            // An avatar that is sold neither for coins nor for a video is listed only once the
            // player owns it, so that it can still be put on.
            if (!owned && avatar.type != AvatarType::BUY && avatar.type != AvatarType::WATCHVIDEO) continue;
            // The price is copied even for a video avatar, so a caller has to look at costsVideo
            // before it charges coins.
            list.push_back({avatar.avatarID, avatar.img, avatar.price, avatar.type == AvatarType::WATCHVIDEO, owned,
                            avatar.avatarID == UserInfo::Instance().avatar});
        }
        return list;
    }
    void Add(const QString& id) const override {
        UserAvatarData::Instance().AddNewAvatar(CommonAvatar::Instance().GetAvatarItemById(id));
    }
    void Use(const QString& id) const override { UserProfile::Instance().ChangeAvatar(id); }
};

class Borders : public CosmeticRange {
    std::vector<Cosmetic> List() const override {
        std::vector<Cosmetic> list;
        for (const BorderConfig* border : BorderConfigs::Instance().GetBordersBuyAndAchiementCollected()) {
            list.push_back({QString::number(border->id), border->spr, border->value, false,
                            UserBorderData::Instance().HasBorder(border->id),
                            border->id == UserInfo::Instance().idBorder});
        }
        return list;
    }
    // toInt answers 0 for text that is not a number, so an avatar's id must not reach this class.
    void Add(const QString& id) const override { UserBorderData::Instance().AddBorder(id.toInt()); }
    void Use(const QString& id) const override { UserProfile::Instance().ChangeBorder(id.toInt()); }
};

class Stickers : public CosmeticRange {
    // Stickers are kept inside the table record, so both kinds work on the same TableDatas
    // instance.
    static StikerDatas& Record() { return TableDatas::Instance().stikerDatas; }

    std::vector<Cosmetic> List() const override {
        std::vector<Cosmetic> list;
        for (const StickerConfig* sticker : StickerConfigs::Instance().GetStickerBuyAndOwn()) {
            list.push_back({QString::number(sticker->id), sticker->spr, sticker->coin, false,
                            Record().HasSticker(sticker->id), sticker->id == Record().currentSticker});
        }
        return list;
    }
    void Add(const QString& id) const override { Record().BuySticker(id.toInt()); }
    void Use(const QString& id) const override { Record().SetCurrentSticker(id.toInt()); }
};

class Tables : public CosmeticRange {
    std::vector<Cosmetic> List() const override {
        std::vector<Cosmetic> list;
        TableDatas& record = TableDatas::Instance();
        for (const TableConfig* table : TableConfigs::Instance().GetTablesBuyAndOwn()) {
            list.push_back({QString::number(table->id), table->sprPreview, table->coin, false,
                            record.HasTable(table->id), table->id == record.currentTableId});
        }
        return list;
    }
    void Add(const QString& id) const override { TableDatas::Instance().BuyTable(id.toInt()); }
    void Use(const QString& id) const override { TableDatas::Instance().SetCurrentTable(id.toInt()); }
};

}  // namespace

// The array follows the order of CosmeticKind::Kind: Sticker is 2 and picks the third entry. A new
// kind needs an entry at its own place, or at() throws. The ranges are static, so the reference
// stays valid after the call.
const CosmeticRange& CosmeticRange::Of(CosmeticKind::Kind kind) {
    static const Avatars avatars;
    static const Borders borders;
    static const Stickers stickers;
    static const Tables tables;
    return *std::array<const CosmeticRange*, 4>{&avatars, &borders, &stickers, &tables}.at(size_t(kind));
}

// Builds the whole list for each lookup and returns a copy, because the list ends with the call.
// An id that is not on offer gives nullopt, even if the catalogue knows it.
std::optional<Cosmetic> CosmeticRange::Find(const QString& id) const {
    const std::vector<Cosmetic> list = List();
    const auto found = std::ranges::find(list, id, &Cosmetic::id);
    return found == list.end() ? std::nullopt : std::optional(*found);
}
