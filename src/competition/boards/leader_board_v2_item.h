/*
 * Declares the row of a board and the cache that recycles such rows. A row keeps a copy of its
 * entry and the callback from ParseData(), and a click hands the row itself to that callback,
 * which reads Data() and IsMain() from it.
 */
#pragma once

#include "competition/leaderboard/leaderboard_messages.h"
#include "platform/ui/label.h"
#include "player_data/widgets/user_avatar.h"
#include "shell/widgets/row_cacher.h"

/// One entry of a board: rank, avatar, name, flag and score.
class LeaderBoardV2Item : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "GUI/Dialogs/LeaderBoardV2Dialog/BoardRow";

    WIRED(Label, txtUserName)
    WIRED(AvatarPicture, imgAvatar)
    WIRED(Picture, imgFlag)
    WIRED(Label, txtPoints)
    /// Of ranks 1, 2 and 3.
    WIRED_LIST(Node, listObjectMedals)
    WIRED(Label, txtRanking)
    WIRED(Node, imgMine)
    WIRED(Node, imgOddIndex)

    void ParseData(const LeaderBoardItemData& entry, Callback<const LeaderBoardV2Item&> cbClick);
    const LeaderBoardItemData& Data() const { return data_; }
    /// Whether the entry is the player's own.
    bool IsMain() const { return isMain_; }

    // Passes the row by reference; since it may later show another entry, a receiver should take
    // what it needs during the call.
    Q_INVOKABLE void OnClick() { cbClick_(*this); }

private:
    void ParseRanking();
    void ParsePoints();
    /// Counted from 0.
    int Place() const { return std::max(data_.ranking, 0) - 1; }

    LeaderBoardItemData data_;
    Callback<const LeaderBoardV2Item&> cbClick_;
    // Worked out in ParseData() by comparing the entry's ID with the signed-in member's.
    bool isMain_ = false;
};

class LeaderboardCacher : public RowCacher<LeaderboardCacher, LeaderBoardV2Item> {
protected:
    void Init() override {
        constexpr int kScreenful = 7;
        // Makes seven rows ready in advance.
        Prepare(kScreenful);
    }
};
