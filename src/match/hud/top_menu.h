#pragma once

#include "match/players/pool_player.h"

/// The root of a mode's HUD template: it holds the seats. It fills the scene's top panel.
class TopMenu : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// In seat order.
    WIRED_LIST(PoolPlayer, players)

    /// Null when the template has no such seat.
    template <class T = PoolPlayer>
    T* GetPlayerByPosition(int position) const {
        return dynamic_cast<T*>(players.value(position));
    }

    Q_INVOKABLE virtual void ClickMenu();

protected:
    void Awake() override { ParseData(); }
    /// Once, before anyone is seated.
    virtual void ParseData() {}
};

/// The HUD of a game for two, which may show the score of their series.
class TopMenuVersus : public TopMenu {
    Q_OBJECT
    QML_ANONYMOUS
public:
    WIRED_OPTIONAL(Label, txtScore)

    void UpdateScorePlayer(int score1, int score2);
};

class TopMenuVsFriend : public TopMenuVersus {
    Q_OBJECT
    QML_ELEMENT
};

/// The HUD of an eight-ball match for a stake: it shows the pot.
class TopMenuStandard : public TopMenuVersus {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtBet)

protected:
    void ParseData() override;
};
