#pragma once

#include "player_data/widgets/user_booster_top_ui.h"
#include "shell/core/mono_singleton.h"

/// The home screen's top bar. Flying coins and cash end at its counters.
class TopMenuUI : public MonoSingleton<TopMenuUI, Lifetime::Scene> {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(UserBoosterTopUI, coin)
    WIRED(UserBoosterTopUI, cash)
    WIRED(Node, tranGift)
    WIRED(Node, tranPlayerAvatar)

    TextCurrency* GetCoinTextCurrency() const { return coin->txtCoin; }
    TextCurrency* GetCashTextCurrency() const { return cash->txtCoin; }
    /// The icon of the coin or cash counter; null for another kind, and away from the home screen.
    static Node* IconOf(BoosterType type);
    /// Flies a few coins or some cash to their counter, and runs `callback` after the burst.
    static void ShowAnimCollectReward(BoosterType type, const Node* panelStart, Callback<> callback = {});

    Q_INVOKABLE void ClickPigBank();
    Q_INVOKABLE void ClickSetting();
    Q_INVOKABLE void OnClickBuy();
    Q_INVOKABLE void OnClickDeal();
    Q_INVOKABLE void ClickVIP();
    Q_INVOKABLE void ClickGift();
    Q_INVOKABLE void OnClickNews();
};

/// The home screen's bottom bar. Flying boxes end at its box panel.
class BotMenuUI : public MonoSingleton<BotMenuUI, Lifetime::Scene> {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panelBox)
    /// Seconds to wait for the games service's scores.
    TUNED(float, timeWaitForRank, 10)

    Q_INVOKABLE void OnClickShopCue();
    Q_INVOKABLE void OnClickNews();
    Q_INVOKABLE void OnClickRank();
    Q_INVOKABLE void OnShowShopV2();
    Q_INVOKABLE void OnShowShopBoxV2();
    /// Opens a box of this kind for nothing; for trying the boxes out, never for a player's button.
    void OnClickOpenBox(BoosterType box);
    void LoginGGPlayServiceAndWaitShowRank();

private:
    void OnLoggedIn(bool isSuccess, QString description);
    Routine WaitShowRank();
};
