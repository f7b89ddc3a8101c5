#pragma once

#include "shell/widgets/tab_base.h"

/// The home screen's strip of ways to play.
class TabHome : public TabBase {
    Q_OBJECT
    QML_ELEMENT
public:
    TabHome();

    /// Null away from the home screen.
    static TabHome* Instance();

    void OpenTabRoom() { ChangeTab(0); }
    void OpenTabTournament() { ChangeTab(1); }
    void OpenTabSpecial() { ChangeTab(2); }
    void OpenTabMiniGame() { ChangeTab(3); }
};

/// A page of the home strip: it slides up into view, and down out of it.
class HomeTabContent : public TabContent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void AnimationShow() override;
    void AnimationHide() override;
};

/// A page of the modes that are played for their own sake.
class SpecialTabContent : public HomeTabContent {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ClickQuickFire();
    Q_INVOKABLE void ClickVsFriend();
    Q_INVOKABLE void ClickLuckyShot();
    Q_INVOKABLE void ClickPool9();
    Q_INVOKABLE void ClickChampion();
    Q_INVOKABLE void ClickEventMode();
};

/// The mini-games' tab, with a dot while a free spin or a free lucky shot waits.
class MiniGameTab : public Tab {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, gNoti)

    void Init(TabBase* strip) override;

private:
    void CallbackSetNoti();
};
