#pragma once

#include "progression/achievements/achievement_item.h"
#include "progression/common/reward_widgets.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/recycler_view_ui_vertical.h"

/// Lists the achievements, those worth the player's attention first.
class AchievementDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Achievement/AchievementDialog";

    WIRED(Label, txtCounStar)
    WIRED(AchievementRewardBubble, bubble)
    WIRED(RecyclerViewUIVertical, recyclerView)

    void OnShow(Callback<> callback) override;

protected:
    void OnCompleteHide() override;

private:
    void ParseItem(AchievementItem* row, int index);
    void ShowStarCount();
    void ShowBubble(AchievementItem* item);
    void ClickDoMission(MissionItem* item);
    void ClickRewardMission(AchievementItem* item);
    /// A finished achievement makes way for those still under way.
    void MoveToEnd(int id);

    RecordList<AchievementData> datas_;
};

/// Opens the achievements, and counts those that can be claimed.
class IconAchievement : public CountingIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    void OnClickIcon() override;

protected:
    void Init() override { AchievementDatas::Instance().AddCallback({this, &IconAchievement::OnChangeValue}); }
    void Clear() override { AchievementDatas::Instance().RemoveCallback(this); }
};
