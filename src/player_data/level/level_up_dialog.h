#pragma once

#include "player_data/widgets/i_booster.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/notices/notify_popup_manager.h"

/// Celebrates a new level and pays its gifts, with doubled coins after a video.
class LevelUpDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Level Up/MenuLevelUp";

    WIRED(Node, bigStar)
    WIRED_LIST(Node, smallStar)
    WIRED(Node, particleStar)
    WIRED(Label, txtLevel)
    WIRED(Label, title)
    WIRED(Node, giftPanel)
    WIRED(Node, btnTakeGilf)

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void TakeGift() { PayGifts(1); }
    Q_INVOKABLE void TakeGiftX2();

protected:
    void OnCompleteShow() override;
    void OnCompleteHide() override;

private:
    void PayGifts(int coinFactor);
};

/// The notice of a new level: first its number, then its gifts.
class LevelUpNotify : public BaseNotifyPopup {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, lvUpPanel)
    WIRED(Node, rewardPanel)
    WIRED(Label, txtNextLevel)

    void ParseData(const std::any& data) override;

protected:
    Tween ShowAnni() override;
};
