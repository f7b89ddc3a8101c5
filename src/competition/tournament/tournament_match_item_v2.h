#pragma once

#include "competition/tournament/tournament_avatar_v2.h"
#include "competition/tournament/tournament_match_model_v2.h"

struct GameRoomConfig;

/// A cell of the bracket. It shows one match and moves it on: it enters the user's, and settles one between bots.
class TournamentMatchItemV2 : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr float DELAY_MAX_FINISH_MATCH = 2;
    static constexpr float DELAY_START_NEW_GAME = 3;
    static constexpr float CYCLE_HEADER_FLASHING = 0.5f;

    WIRED_LIST(TournamentAvatarV2, avas)
    /// Marks the user's matches.
    WIRED(Node, imgBorder)
    WIRED(Label, txtHeader)
    WIRED(Node, goVersus)
    TUNED(QString, sprNoAva, {})

    /// Both must outlive the cell.
    void ParseData(TournamentMatchModelV2& model, const GameRoomConfig& roomConfig);
    /// Counts down to a match that has been waiting.
    void StartingGame();
    /// Seats a winner of the round before; the second one starts the countdown.
    void AddModel(const PlayerModel& player, int seat);
    /// Runs `callbackFinished` once the match is decided, which it is within DELAY_MAX_FINISH_MATCH.
    void RequireFinishRound(Callback<const TournamentMatchModelV2&> callbackFinished);

protected:
    void OnDestroy() override;

private:
    void TrulyStartGame();
    void FinishRound();
    void UpdateDisplay();
    QString HeaderText() const;

    TournamentMatchModelV2* model_ = nullptr;
    const GameRoomConfig* roomConfig_ = nullptr;
    Callback<const TournamentMatchModelV2&> callbackFinishedRound_;
};
