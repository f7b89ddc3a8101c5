#pragma once

#include "competition/leaderboard/leaderboard_messages.h"
#include "platform/ui/label.h"
#include "player_data/widgets/user_avatar.h"

struct PlayerModel;

/// A view of one entry of a board, with the rank before the name.
class ChampionLeaderboardItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtNickname)
    WIRED(AvatarPicture, imgAvatar)
    WIRED(Picture, imgFlag)
    WIRED(Label, txtPoints)

    virtual void ParseData(const LeaderBoardItemData& entry);
    /// A player whose entry has not arrived.
    virtual void ParseData(const PlayerModel& model);

protected:
    virtual void SetNickname(const LeaderBoardItemData& entry);

private:
    void SetPictures(const QString& avatar, const QString& countryCode);
};

/// An entry of a final result, where the rank has a place of its own.
class LeaderboardResultItem : public ChampionLeaderboardItem {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtRank)

    void ParseData(const LeaderBoardItemData& entry) override;
    void ParseData(const PlayerModel& model) override;

protected:
    void SetNickname(const LeaderBoardItemData& entry) override { txtNickname->SetPlainText(entry.userName); }
};
