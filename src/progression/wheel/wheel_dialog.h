#pragma once

#include "progression/common/reward_widgets.h"
#include "progression/wheel/wheel_circle.h"
#include "shell/dialogs/base_dialog.h"

/// Shows the wheel's prize being multiplied.
class WheelCollect : public CollectPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgX)

    void ShowCollect(const BoosterCommodity& prize, int multiple, Callback<> callback);
    /// Flies the multiplier in from `start`, counts up to `total` and offers it.
    Routine StartAnimXValue(const Node* start, qint64 total);
};

/// The lucky wheel: one spin at a time, free, for a video or bought.
class WheelDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Games/Wheels/WheelLuckys";

    WIRED(Node, tranCircleParent)
    WIRED(Node, tranXCircleParent)
    WIRED(WheelCircle, circle)
    WIRED(WheelCircle, xCircle)
    WIRED(Label, txtTimer)
    WIRED(Label, txtSpin)
    WIRED(Label, txtSpinNow)
    WIRED(Node, canSpinNow)
    WIRED(WheelCollect, collect)
    /// Disabled from a spin's start until the wheels are ready for the next.
    WIRED_LIST(Button, buttons)

    OBSERVED(bool, onSpin, OnSpin, false)
    OBSERVED(bool, costsVideo, CostsVideo, false)
    OBSERVED(bool, free, Free, true)

    void OnShow(Callback<> callback) override;
    void OnCloseDialog() override;
    void ClickCloseDialog() override;
    Q_INVOKABLE void ClickSpin();

protected:
    void Update() override;
    void OnDisable() override { prize_.Settle(); }
    void OnCompleteShow() override;
    void AnimationHide() override;

private:
    void ParseData();
    void UpdateTime();
    void SetInteractive(bool interactive);
    /// Fades in the line that says what the next spin costs.
    Tween InviteToSpin();
    void OfferVideoSpin();
    void BuySpin();
    void Spin(const QString& screen, const QString& analyticsEvent);
    Routine Reveal(BoosterCommodity prize, int multiple);
    void OnCollectReward(const BoosterCommodity& reward);
    Routine UpgradeData();
    Routine RefreshSlots();

    PendingPrize prize_;
    /// What the wheels were last filled for.
    WheelSpinType typeSpin_ = WheelSpinType::FREE;
};

/// Opens the wheel, and shows that a free spin waits or when it will.
class IconLuckyWheel : public NotiIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtTimer)

    void OnClickIcon() override;

protected:
    void Init() override { CustomUpdate(); }
    void CustomUpdate() override;
};
