#pragma once

#include "competition/champion/champion_score.h"
#include "match/players/player_common.h"

/// A player's card in the ladder's versus view.
class ChampionPlayerInfo : public PlayerCommon {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The card's local x during the search, once both players are known, and beside the score panel.
    TUNED(float, findX, 0)
    TUNED(float, completeX, 0)
    TUNED(float, scoreX, 0)
    /// The strip of faces that runs during the search.
    WIRED(Node, panelSpin)
    /// The winner's badge.
    WIRED(Node, panelWin)

    void ParseData(const PlayerModel& info) override;
    /// Shows the strip in place of anyone in particular.
    void Clear() override;

    void DoMoveFindMatch();
    Routine DoSpin(PlayerModel player, float timeSpin);
    void DoMoveComplete();
    void EndMatch();
    Routine Win();
    void DoShowScore();

protected:
    void OnDestroy() override;

private:
    void RollStrip(float seconds);
    void HideBadge();
};

/// The versus view: it acts out the search for an opponent, and after the match shows who won and then the score.
class ChampionFindPlayer : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(ChampionPlayerInfo, main)
    WIRED(ChampionPlayerInfo, other)
    WIRED(Node, panelVs)
    WIRED(ChampionPoint, point)
    WIRED(ChampionScore, score)

    /// Ends in the match.
    void FindMatch(const UserEventData& record);
    void EndMatch(const UserEventData& record, const PlayerModel& bot, bool isWin);
    void Clear();

private:
    void Show();
    Routine Search(UserEventData record);
    Routine ShowScore(UserEventData record, bool isWin);
};
