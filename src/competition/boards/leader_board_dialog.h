#pragma once

#include "competition/boards/leader_board_info_dialog.h"
#include "competition/boards/leaderboard_tab_base.h"
#include "shell/dialogs/base_dialog.h"

/// What has been fetched of one board, in one range, during this opening.
struct LeaderboardTabData {
    QString tabID;
    /// The pages received so far.
    int pageIndex = 0;
    std::vector<LeaderBoardItemData> dataGet = {};
};

/// The server's boards, of the world and of the player's country, fetched a page at a time as the player scrolls.
class LeaderBoardDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/LeaderBoardV2Dialog/LeaderBoard";
    static constexpr int NUM_USER_PER_PAGE = 20;

    WIRED(Node, mainPanel)
    WIRED(LeaderBoardInfoDialog, tfInfoDialog)
    WIRED(Button, btnCloseDialog)
    WIRED(LeaderboardTabBase, tabBase)
    WIRED(LeaderBoardRangeTabBase, rangeTabBase)
    WIRED(Label, txtTime)
    /// The player's own entry.
    WIRED(LeaderBoardV2Item, mainPlayerBoard)
    /// The side panel that slides in.
    WIRED(Node, rightRankBoard)
    WIRED(Node, gLoadingPanel)
    /// Says that the board could not be loaded, so that a failed fetch does not read as an empty board.
    WIRED(Node, txtCannotFetch)

    void OnShow(Callback<> callback) override;
    void OnHide() override;
    /// Turns between the boards and their rewards.
    Q_INVOKABLE void SwitchDialog();

protected:
    void Update() override;

private:
    enum Range { kWorld, kLocal, kRangeCount };

    void PrepareBoardID();
    LeaderboardTabData& SelectedTab();
    QString Region() const;

    void RequestUpdate();
    void RequestNextPage();
    void OnGetNextPageUpdateResponse(const QString& reply);
    void OnGetNextPageUpdateError(const QString& error);
    void EndWait(bool failed);
    void ShowRows(bool isMoveBackTop);
    void RequestMainData();
    void GetMainDataSuccessResponse(const QString& reply);
    void ShowLoading(bool isShow);

    void CallbackClickItem(const LeaderBoardV2Item& row);
    void OnUserInfo(const QString& reply);
    void OnUserInfoError();

    void ShowMainPanel();
    Routine Turn(Node* from, Node* to);

    std::array<std::vector<LeaderboardTabData>, kRangeCount> leaderboardIDConfig_;
    /// Own the callbacks of the requests, so that a late answer dies with its opening, or with its choice of tab.
    std::optional<QObject> opening_;
    std::optional<QObject> mainDataRequest_;
    RoutineHandle switching_;
    bool isWaitingResponse_ = false;
    double timeStampRemain_ = 0;
};
