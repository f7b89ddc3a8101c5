#pragma once

#include "cues/widgets/cue_stats_panel.h"
#include "player_data/statistics/user_statistics.h"
#include "shell/dialogs/base_dialog.h"
#include "shop/vip/vip_configs.h"

struct UserDatas;

/// A player's match record, on a profile card.
class UserStatiticsUI : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Label, txtGameWon)
    WIRED(Label, txtWinRate)
    WIRED(Label, txtTourWin)
    WIRED(Label, txtTourWinRate)
    WIRED(Label, txtWinStreak)
    WIRED(Label, txtMaxStreak)
    WIRED(Label, txtBallPottedCount)
    WIRED(Label, txtMaxCombo)

    void ParseData(const UserStatistics& stat);
};

/// The player's own profile card. It grows out of the avatar that was tapped, and shrinks back into it.
class UserInfoDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/Users/UserInfoDialog";

    WIRED(UserStatiticsUI, userStatitics)
    WIRED(CueStatUI, cueStat)
    WIRED(Picture, pCountry)
    WIRED(Label, pMoney)
    WIRED(Picture, imgCurTier)
    WIRED(Label, txtCurTier)
    /// The way to the next VIP tier, which only the player's own card shows.
    WIRED_OPTIONAL(Picture, fillVIP)
    WIRED_OPTIONAL(Label, txtStatus)

    /// What it grows out of; the centre when null.
    const Node* data = nullptr;

    /// Opens it with the player's record.
    static void Open(const Node* from = nullptr);

    virtual void ParseData(const UserDatas& user);

    Q_INVOKABLE void OnClickVip();
    Q_INVOKABLE void ClickChangeCue();

protected:
    void AnimationShow() override;
    void AnimationHide() override;
    void OnDisable() override;

    /// Shows another's coins, or the player's own as they were when the card was filled.
    void ParseRecord(qint64 coins, const QString& countryCode, const UserStatistics& stat);
    void ParseVIPData(VIPTier tier);
    void ParseCueData(const CueData* cue);

private:
    QVector2D pos0_;
};
