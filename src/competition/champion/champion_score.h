#pragma once

#include "competition/leaderboard/user_event_datas.h"
#include "platform/ui/label.h"

/// A card with the points of a match to come: the stake of a search, or an offer to play on.
class ChampionPoint : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtPoint)
    WIRED(Label, txtMatch)

    /// Fades in with the stake of the match that follows a run of `match` wins.
    void ParseData(qint64 point, int match);
    void SetOffer(const QString& points, int match);
    void Clear();
};

/// One step of the streak row.
class ChampionStreakItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtMatchWin)
    WIRED(Label, txtPoint)

    void ParseData(int wins);
};

/// The next steps of the run, from the bottom up. After a win the marker climbs from the step just won.
class ChampionStreakWin : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED_LIST(ChampionStreakItem, steps)
    WIRED(Node, panelHighlight)

    void ParseData(int match, bool isWin);
};

/// The panel after a ladder match: points, rank, the run, and the offers to play on.
class ChampionScore : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Holds the offers.
    WIRED(Node, panelBot)
    WIRED(Label, txtPoint)
    WIRED(Label, txtRank)
    WIRED(Label, txtWon)
    WIRED(ChampionStreakWin, streak)
    /// The offers: to play on after a win, to continue the run after a loss, and to start over.
    WIRED(ChampionPoint, current)
    WIRED(ChampionPoint, next)
    WIRED(ChampionPoint, lose)

    /// Fades in, then posts the score and asks for the rank.
    void ParseData(const UserEventData& data, bool isWin);
    /// Slides the offers in.
    void PlayNext();
    void Clear();

private:
    void SetPoint(const UserEventData& data, bool isWin);
    void SetOffers(const UserEventData& data, bool isWin);
    void GetMainRank(const QString& leaderboardID);
    void PostScoreToServer(const QString& leaderboardID);
    void GetMainDataSuccessResponse(const QString& reply);
};
