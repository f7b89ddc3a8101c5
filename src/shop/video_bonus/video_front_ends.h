#pragma once

#include "platform/ui/button.h"
#include "player_data/widgets/i_booster.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/home/base_icon.h"
#include "shell/widgets/text_currency.h"
#include "shop/screens/shop_v2_item.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"

/// The shop's card that pays the ladder's current step for a video, without its wait; and once the ladder is complete,
/// the first step again and again.
class ShopV2FreeCoinItem : public ShopV2AnimItem {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr float TIME_WAIT = 10;

    WIRED(CoinSpriteBooster, boosterUI)
    WIRED(Node, tranWatch)
    WIRED(Label, txtTime)

    void ParseData();
    Q_INVOKABLE void OnClickWatch();

protected:
    void Update() override;

private:
    void DoneWatchAds(bool done);

    float timeWait_ = 0;
};

/// The home screen's way to the ladder: its final box, locked and hinting at gifts until the day's ladder is complete.
class IconVideoReward : public BaseIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panelAds)
    WIRED(VideoBonusBoxAdsItem, boxAdsItem)

    /// The icon gives way to the offline bonus.
    void Reload();
    void OnClickIcon() override;

protected:
    void Init() override;

private:
    void UpdateGiftUI();
};

/// A counter of videos, with the wait until another may be watched.
class BoosterVideoIcon : public IBooster {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Button, btnClickWatch)
    WIRED(Label, txtCowndown)
    TUNED(float, refreshAdsInterval, 300)

    /// Shows the wait, and tells whether it is over.
    bool CheckCowndownWatch();
    void OnFinishWatchVideo(bool isSuccess);

protected:
    void Update() override { CheckCowndownWatch(); }
};

/// Offers one reward for one video.
class FreeCoinDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/FreeCoins/FreeCoinDialog";

    WIRED(Label, txtTitle)
    WIRED(Label, txtMessage)
    WIRED(Node, panelWatchVideo)
    WIRED(Node, panelClaim)

    void OnShow(Callback<> callback) override;
    /// `callback` pays the reward.
    void FreeCoin(const QString& title, const QString& message, const QString& rewardMessage, Callback<> callback);
    Q_INVOKABLE void ClickWatchVideo();
    Q_INVOKABLE virtual void ClickClaimReward();

protected:
    virtual void OnWatchVideoSuccess();
    void SetWatch(bool watching);

private:
    QString rewardMessage_;
    Callback<> callback_;
};

/// Offers coins for a video, and more for each further one.
class VideoBonusDialog : public FreeCoinDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/FreeCoins/VideoBonusDialog";

    WIRED(TextCurrency, txtValue)
    WIRED(Label, txtVIPPlusPercent)

    void OnShow(Callback<> callback) override;
    void ClickClaimReward() override;

protected:
    void OnWatchVideoSuccess() override;

private:
    void ShowOffer();
    /// Once the coins have landed, the offer of the next video pops up afresh.
    void OfferAgain();

    bool isreward_ = false;
};
