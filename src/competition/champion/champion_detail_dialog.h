#pragma once

#include "competition/champion/champion_find_player.h"
#include "competition/champion/champion_leaderboard.h"
#include "platform/ui/button.h"
#include "shell/dialogs/base_dialog.h"

/// The ladder's page: the next win's points, the play button, the time left and the ranks.
class ChampionDetail : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(ChampionLeaderboard, leaderboard)
    /// The play button's caption.
    WIRED(Label, txtMatch)
    WIRED(Label, txtPoint)
    WIRED(Label, txtTimeEnd)

    void ParseData(const UserEventData& data);

protected:
    void Update() override;

private:
    double timeRemain_ = 0;
};

/// The ladder's screen. It shows one view at a time: the page, the search, or a match's result.
class ChampionDetailDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Champion/ChampionDialog";

    WIRED(ChampionDetail, detail)
    WIRED(ChampionFindPlayer, findPlayer)
    WIRED(Button, btnClose)
    /// What the offers after a loss cost.
    WIRED_LIST(Label, txtPrices)

    void ParseData(const UserEventData& record);
    void ParseEndMatch(const UserEventData& champion, const PlayerModel& other, bool isWin);

    /// Over a finished match it leads home.
    void ClickCloseDialog() override;
    Q_INVOKABLE void ClickFindMatch();
    Q_INVOKABLE void ClickContinueStreak();
    Q_INVOKABLE void ClickLoseStreak();

protected:
    void Awake() override;
    void AnimationShow() override;
    void AnimationHide() override;

private:
    void FindMatch();

    UserEventData championData_;
};
