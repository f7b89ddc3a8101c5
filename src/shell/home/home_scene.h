#pragma once

#include "shell/core/base_scene.h"

/// The menus between matches.
class HomeScene : public BaseScene {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Has `handler` called when the home screen is first reached in this run; false when it already has been.
    static bool RegisterCallbackFirstJoin(Callback<> handler);

    Q_INVOKABLE void ClickSetting();
    Q_INVOKABLE void ClickBuy();
    Q_INVOKABLE void ClickDeal();
    Q_INVOKABLE void ClickNews();
    void ClickTestAds();

protected:
    void OnParseData() override;
};

/// A reduced home screen: five buttons, no pop-ups and no login.
class LiteHomeScene : public BaseScene {
    Q_OBJECT
    QML_ELEMENT
public:
    static Event<>& OnFirstJoinSceneHome();

    Q_INVOKABLE void ClickVsBot();
    Q_INVOKABLE void ClickVsTournament();
    Q_INVOKABLE void ClickVsFriend();
    Q_INVOKABLE void ClickFancy();
    Q_INVOKABLE void ClickShop();

protected:
    void OnParseData() override;
};
