/*
 * Lays widgets out on the empty scene with no screen around them: one page for a player's avatar,
 * level, wallets and amounts, the other for a grid of avatars with flags. PlaceFromKit makes each
 * widget from its template, and the caller then fills it in through the type it asked for.
 */
#include "player_data/profile/common_avatar.h"
#include "player_data/profile/user_flag_configs.h"
#include "player_data/profile/user_profile.h"
#include "player_data/widgets/user_avatar.h"
#include "player_data/widgets/user_booster_top_ui.h"
#include "player_data/widgets/user_level.h"
#include "workbench/lab.h"

namespace {

template <class T = Node>
T* PlaceFromKit(const QString& name, QVector2D position) {
    T* widget = World::Instantiate<T>("Kit/" + name, World::Current().Scene());
    widget->SetLocalPosition(position);
    return widget;
}

}  // namespace

GALLERY(ProfileWidgets) {
    game.StartPlayer({.coins = 1234567, .cash = 85, .level = 19, .exp = 240});
    UserProfile::Instance().ChangeNickname("Corner King");
    PlaceFromKit("KitAvatar", {-400, 200});
    PlaceFromKit("KitNickname", {-240, 224});
    auto* level = PlaceFromKit<UserLevel>("KitLevel", {-230, 180});
    // The level widget needs its info dialog before OnSelect, which is called on the next line.
    level->levelInfo = PlaceFromKit<LevelInfoDialog>("KitLevelInfo", {-230, 50});
    level->OnSelect();

    PlaceFromKit("KitWallet", {100, 200});
    auto* cash = PlaceFromKit<UserBoosterTopUI>("KitWallet", {340, 200});
    // Switched off while its type changes, so that it becomes active again as a cash wallet.
    cash->SetActive(false);
    cash->SetType(int(BoosterType::CASH));
    cash->SetActive(true);
    PlaceFromKit<IBooster>("KitAmount", {100, 100})->ParseBooster({BoosterType::COIN, 25000});
    PlaceFromKit<IBooster>("KitAmount", {340, 100})->ParseBooster({BoosterType::BOX_RARE, 2});
}

GALLERY(Avatars) {
    constexpr int kColumns = 8;
    game.StartPlayer();
    int index = 0;
    for (const AvatarItem& item : CommonAvatar::Instance().avatars) {
        // Integer division gives the row: index 9 is column 1, row 1, so the cell is (-2.5, 0.5)
        // and lands at (-375, 75).
        const QVector2D cell(index % kColumns - 3.5f, 1.5f - index / kColumns);
        auto* avatar = PlaceFromKit<UserAvatar>("KitAvatar", cell * 150);
        avatar->setWidth(140);
        avatar->ParseAvatarImage(item.avatarID);

        const UserFlagConfigs& flags = UserFlagConfigs::Instance();
        auto* flag = Node::Create<Picture>(avatar);
        flag->setSize({48, 36});
        flag->SetLocalPosition({48, -52});
        // The first avatar asks for the flag of an empty country code, the rest for random ones.
        // The index advances here, after the cell has used it.
        flag->SetSprite(flags.GetFlagByCountryCode(index++ == 0 ? QString() : flags.GetRandomCountryCode()));
    }
}
