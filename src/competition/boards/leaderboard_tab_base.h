#pragma once

#include "competition/boards/leader_board_v2_item.h"
#include "shell/widgets/recycler_view_ui_vertical.h"
#include "shell/widgets/tab_base.h"

/// A strip of tabs without pages of its own: it only reports the player's choice.
class LeaderBoardRangeTabBase : public TabBase {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Goes back to the first tab, unreported, and tells `callbackReqData` of every later choice.
    void NewInit(Callback<int> callbackReqData);
    void ChangeTab(int index, std::any data = {}) override;
    void SetActiveTab(bool active);

protected:
    /// The strip starts anew with each opening of its dialog instead.
    void Init() override {}

private:
    Callback<int> callbackReqData_;
};

/// The strip of boards, with the recycled list that shows the chosen one.
class LeaderboardTabBase : public LeaderBoardRangeTabBase {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(RecyclerViewUIVertical, recyclerView)

    void ParseData(const std::vector<LeaderBoardItemData>& rows, Callback<const LeaderBoardV2Item&> cbClick,
                   bool isMoveBackTop);
    int GetCount() const { return int(datas_.size()); }

private:
    void ParseItem(Node* row, int index);

    std::vector<LeaderBoardItemData> datas_;
    Callback<const LeaderBoardV2Item&> cbClick_;
};
