#pragma once

#include "progression/achievements/achievement_datas.h"
#include "progression/missions/mission_item.h"
#include "shell/widgets/recycler_view_ui_vertical.h"
#include "shell/widgets/row_cacher.h"

/// What one step of a ladder pays: a commodity or an avatar border.
class AchievementRewardBubbleItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgBorder)
    WIRED(IBooster, booster)
    /// Whether this is the step being worked on.
    OBSERVED(bool, current, Current, false)

    void ParseStep(const AchievementConfig& config, int step);
};

/// Lists the rewards of an achievement's steps while its prize is pressed.
class AchievementRewardBubble : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    void ParseData(const AchievementData& achievement);
    void OnShowBubble() { FadeTo(1); }
    void OnHideBubble() { FadeTo(0); }

protected:
    void OnEnable() override { SetAlpha(0); }

private:
    void FadeTo(float alpha);
};

/// One achievement's row: a mission's, with its ladder as stars.
class AchievementItem : public MissionItem, public IIndexable {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "GUI/Dialogs/Achievement/AchievementItem";

    /// Holds one frame for each possible step, and each frame its lit star.
    WIRED(Node, tranStars)
    WIRED(Node, tranPrize)
    WIRED(Picture, imgBorder)

    Callback<AchievementItem*> callbackShowBubble;
    Callback<AchievementItem*> callbackHideBubble;

    void ParseData(const AchievementData& achievement);
    /// The star of a step just paid lights up before the row turns over; it stands edge on this long after the claim.
    static constexpr float kLightUp = 0.5f;
    static constexpr float kEdgeOn = kLightUp + kHalfTurn;

    /// Lights the star of the step just paid, then turns over to show the next.
    void FlipToNextStep(const AchievementData& achievement);
    void SetIndex(int index) override { ChangeColorBg(index); }

    Q_INVOKABLE void OnShowBubble() { callbackShowBubble(this); }
    Q_INVOKABLE void OnHideBubble() { callbackHideBubble(this); }

private:
    /// Null beyond the ladder.
    Node* LitStar(int step) const;
};

/// A stock of rows, built ahead so that the dialog opens at once.
class AchievementCacher : public RowCacher<AchievementCacher, AchievementItem> {};
