#pragma once

#include "player_data/cards/user_info_dialog.h"
#include "player_data/widgets/user_avatar.h"
#include "player_data/widgets/user_level.h"

struct LoginResquestData;
struct PoolPlayerModel;

/// Anyone's profile card, only to be read: the player's or the bot's over a match, or a rival's from the leaderboard.
class UserInfoIngameDialog : public UserInfoDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/Users/UserInfoIngame";

    WIRED(Label, playerName)
    WIRED(UserAvatar, pAvatar)
    WIRED(UserLevel, lvl)

    void ParseData(const UserDatas& user) override;
    void ParseData(const PoolPlayerModel& bot);
    void ParseData(const LoginResquestData& info);

private:
    void ParseIdentity(const QString& nickname, const QString& avatar, int border);
};
