/*
 * Reports the player's choice of tab and feeds the chosen board's rows to a recycled list, which
 * pulls them by index from datas_.
 */
#include "competition/boards/leaderboard_tab_base.h"

void LeaderBoardRangeTabBase::NewInit(Callback<int> callbackReqData) {
    // Has to come before SetOn(), or going back to the first tab would be reported as a choice.
    for (Tab* tab : tabs) tab->onValueChanged.Remove(tab);
    if (!tabs.isEmpty()) tabs.first()->SetOn(true);
    for (Tab* tab : tabs) tab->Init(this);
    tabCurrentIndex = 0;
    callbackReqData_ = std::move(callbackReqData);
}

void LeaderBoardRangeTabBase::ChangeTab(int index, std::any) {
    tabCurrentIndex = index;
    callbackReqData_(index);
}

void LeaderBoardRangeTabBase::SetActiveTab(bool active) {
    for (Tab* tab : tabs) tab->SetInteractable(active);
}

void LeaderboardTabBase::ParseData(const std::vector<LeaderBoardItemData>& rows,
                                   Callback<const LeaderBoardV2Item&> cbClick, bool isMoveBackTop) {
    // Before the rows change: a list that shrinks under the view would seem scrolled to its end, and ask for a page.
    if (isMoveBackTop) {
        recyclerView->scrollRect->StopMovement();
        recyclerView->scrollRect->SetOffset(0);
    }
    // The list keeps its own copy, so the caller's rows may change afterwards without the view
    // reading them.
    datas_ = rows;
    cbClick_ = std::move(cbClick);
    // The list is set up once. Its functions read datas_ and cbClick_ through `this`, so later
    // calls only need to announce the change.
    if (recyclerView->IsInitialized()) return recyclerView->OnCollectionChanged();
    recyclerView->Init({
        .parseItem = std::bind_front(&LeaderboardTabBase::ParseItem, this),
        .getCount = [this] { return GetCount(); },
        .takeItem = [] { return LeaderboardCacher::Instance().RequestItem(); },
        .returnItem = [](Node* row) { LeaderboardCacher::Instance().ReturnItem(row); },
    });
}

void LeaderboardTabBase::ParseItem(Node* row, int index) {
    // The cast holds because takeItem supplies rows from LeaderboardCacher alone.
    static_cast<LeaderBoardV2Item*>(row)->ParseData(datas_[index], cbClick_);
}
