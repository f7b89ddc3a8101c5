/*
 * Declares the missions dialog and the home icon that opens it. The dialog keeps its rows between
 * openings and reads its data from MissionDatas each time it shows. The icon listens to the same
 * MissionDatas for its badge.
 */
#pragma once

#include "cues/box_opening/gift_box.h"
#include "platform/ui/scroll_view.h"
#include "progression/common/reward_widgets.h"
#include "progression/missions/mission_item.h"
#include "shell/dialogs/base_dialog.h"

/// Today's missions, and the gift for claiming them all.
class MissionDialogs : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Missions/MissionDialogs";

    WIRED(ScrollView, scrollRect)
    WIRED(Node, panelMission)
    WIRED(Node, progressPanel)
    WIRED(Node, congratPanel)
    WIRED(Picture, progressBonus)
    WIRED(Label, txtProgress)
    WIRED(Label, timerText)
    WIRED(IBooster, gift)
    WIRED(GiftBox, gift_BoxBooster)

    void OnShow(Callback<> callback) override;

protected:
    void Update() override;
    void OnCompleteHide() override;

private:
    // Refills the whole dialog, while a single tap refills only its own row.
    void ParseData();
    // Returns at most `count` rows, adding or destroying to match.
    std::vector<MissionItem*> Rows(int count);
    MissionItem* AddRow();
    void ParseBooster();
    void ShowProgress(float seconds);
    void ClickDoMission(MissionItem* item);
    void ClickRewardMission(MissionItem* item);
    void ClickWatchVideoMission(MissionItem* item);
    void ClickChangeMission(MissionItem* item);
    // Called once the video has been watched; the question comes earlier, in ClickChangeMission.
    void ChangeMission(MissionItem* item);
    Routine CelebrateDayGift();

    // Whether a video was watched since the dialog opened.
    bool isWatchVideo_ = false;
};

/// Opens the missions, and counts those that can be claimed.
class IconMission : public CountingIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    void OnClickIcon() override;

protected:
    void Init() override;
    void Clear() override;
};
