#pragma once

#include "progression/common/reward_widgets.h"
#include "progression/daily_reward/daily_reward_item.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/page_view.h"

/// Shows a claimed day's reward growing by the VIP bonus.
class DailyRewardCollect : public CollectPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(TextCurrency, txtVIPValue)
    WIRED(Label, txtPercentPlus)
    WIRED(Picture, imgCurTier)
    WIRED(Node, fxFinaleValue)

    /// `finalGift` is what has been paid, bonus included. A cue shows no panel: `callback` runs at once.
    void ShowCollect(const BoosterCommodity& baseReward, qint64 finalGift, Callback<> callback);

protected:
    void Rest() override;

private:
    Routine CountUp(BoosterCommodity baseReward, qint64 finalGift);
};

/// The login calendar: four weeks of days to claim, double or catch up on.
class DailyRewardDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/DailyRewards/DailyRewardDialog";

    WIRED(Label, txtWeek)
    WIRED(Label, txtInfo)
    WIRED(Label, txtTimeRewardMissing)
    WIRED(Node, tranClaim)
    WIRED(Node, tranOk)
    WIRED(Button, btDouble)
    WIRED(Button, btWatchToClaim)
    WIRED(Button, btClose)
    /// Holds the cells, in day order.
    WIRED(PageView, pageView)
    WIRED(DailyRewardCollect, collect)

    void OnShow(Callback<> callback) override;
    void OnCloseDialog() override;

    Q_INVOKABLE void OnClaim() { ClaimDailySelected(false); }
    Q_INVOKABLE void OnX2Reward();
    Q_INVOKABLE void OnClaimMiss();
    Q_INVOKABLE void OnClickOK();

protected:
    void Awake() override;
    void Update() override;
    void OnCompleteHide() override;

private:
    enum class Offer { Nothing, Ok, Claim, Video };

    void ParseDataFirstShow();
    void ParseData();
    Routine PlayIntro();
    void ShowNotices();
    /// Selects the day most worth claiming, else today; true when there is one to claim.
    bool OnShowDailyPrioritize();
    bool GlideToClaimableDay();
    void LerpWeek(int week);
    void ShowWeek(int week);
    void OnClickDaily(int day);
    void ShowOffer(Offer offer);
    void ClaimDailySelected(bool x2);
    void OnCollected(int day);

    std::vector<DailyRewardItem*> listItems_;
    int daySelected_ = -1;
};

/// Opens the calendar; its dot shows while a day can be claimed.
class IconDailyReward : public NotiIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    void OnClickIcon() override;

protected:
    void Init() override;
    void Clear() override;
};
