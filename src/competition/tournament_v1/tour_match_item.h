#pragma once

#include "competition/tournament_v1/tour_pair.h"
#include "match/players/player_common.h"

/// A seat of a `TourMatchItem`.
class TournamentBracketPlayerCommon : public PlayerCommon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, loserImg)
    /// The frame that marks the user.
    WIRED(Node, winingBorder)
    WIRED(Node, winningMedal)
    WIRED(Label, level)

    void ParseData(const PlayerModel& info) override;
    void Clear() override;
    void Win();
    void Lose() { loserImg->SetActive(true); }
};

/// A cell of the `TournamentBracketDialog`: shows a pair, and counts down to its match once both seats are taken.
class TourMatchItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, statusTxt)
    WIRED_LIST(TournamentBracketPlayerCommon, listCommon)
    WIRED(Node, highlight)

    /// Runs at the end of the countdown, when the user sits here.
    Callback<> callbackJoinGame;

    void ParseData(const TourPair& pair);
    void JoinPair(const PlayerModel& player);
    /// Stops the countdown.
    void Cancel();

private:
    void ShowSeats();
    void OnStartMatch();
    void ShowInProgress();

    /// The pair as far as it has been revealed, which may lag behind the bracket.
    TourPair shown_;
};
