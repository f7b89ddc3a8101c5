#pragma once

#include "match/players/player_model.h"
#include "match/result/win_game_player_common.h"
#include "shell/dialogs/base_dialog.h"

/// The result of a room match. The rule has paid by now: the dialog shows what, and pays only the double reward.
class WinGameDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/WinnerDialog/WinGameDialogs";

    /// The row of buttons, which slides up from below the screen.
    WIRED(Node, btnPanel)
    /// In seat order: the user's is the first.
    WIRED_LIST(WinGamePlayerCommon, listCommon)
    WIRED(Label, betText)
    WIRED_OPTIONAL(Label, txtScore)
    WIRED(Node, doubleRewardPanel)
    /// The parent of the reward lines.
    WIRED(Node, tfAddBoosterPanel)

    void OnShow(Callback<> callback) override;
    /// `callback` runs once the buttons have come in.
    void ParseData(const std::vector<PlayerModel>& players, const QString& winnerId, qint64 bet, qint64 xpAdd,
                   Callback<> callback = {});
    void SetScore(int score1, int score2);

    Q_INVOKABLE void LoadHomeScene();
    Q_INVOKABLE void LoadNewGame();
    Q_INVOKABLE void ClickRematch();
    Q_INVOKABLE virtual void ClickDoubleReward();

protected:
    void OnCompleteShow() override;

    virtual void Clear();
    virtual void Show();
    virtual void ShowCoinEffect();
    virtual void ShowButtonPanel(float timePer);

    /// Finds the panel of `winnerID`, and withdraws the double reward when a bot has won. Null, with an error, when
    /// there is no such panel.
    WinGamePlayerCommon* FindWinner();
    /// Offers half of the pot once more for a video at `placement`, booked under `source`.
    void OfferDoubleReward(const QString& placement, const QString& source);
    void AddWinnings();
    void AddExperience();
    void FlyCoinsToWinner(Callback<> callback = {});

    QString winnerID;
    int IndexWinner = -1;
    /// The pot.
    qint64 betAmount = 0;
    qint64 XPGet = 0;
    Callback<> callbackDoneAnni;

private:
    void PayDoubleReward(const QString& source);
};
