#pragma once

#include "match/entry/opponent_search.h"
#include "match/players/player_common.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "shell/dialogs/base_dialog.h"

/// A player's card on the search screen. A bot's keeps its name and level back until it is revealed.
class FindPDialogCommon : public PlayerCommon {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Node, hightlightImg)
    WIRED(Node, levelBadge)
    WIRED(Label, txtLevel)

    void ParseData(const PlayerModel& info) override;
    void ShowBorder(bool isOn) { imgBorder->SetActive(isOn); }
    void ShowName() { txtNickName->SetActive(true); }
    /// Shows the level under a flash, which takes `timePer` to come and again to go.
    void ShowHightlight(float timePer, Callback<> callback);
};

/// One player's stake.
class FindPlayerPot : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Label, txtBet)

    void ParseData(qint64 bet);
    /// Counts the stake down to nothing, fading over the second half.
    void ShowTextEff(float totalTime);

private:
    void ShowAmount(qint64 amount);

    qint64 betAmount_ = 0;
};

/// The show before a match for a stake: a reel of faces stops on the opponent, and both stakes go into the pot.
/// The opponent was chosen beforehand.
class FindPlayerDialogs : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/FindPlayer/FindPlayerDialogs";

    WIRED(FindPDialogCommon, main)
    WIRED(FindPDialogCommon, other)
    /// The reel over the opponent's card.
    WIRED(Node, listAvatarImg)
    WIRED(Node, vsImg)
    WIRED(Button, btnCancel)
    WIRED(Node, potPanel)
    WIRED(Node, betPot)
    WIRED(Label, betText)
    WIRED(FindPlayerPot, mainPot)
    WIRED(FindPlayerPot, otherPot)

    OpponentSearch data;

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void ClickCancel();

protected:
    void OnCompleteShow() override;
    void AnimationHide() override;

private:
    void Clear();
    void ParseData();
    /// A step of the show, which a cancel cuts short.
    Sequence Step();
    void MoveCards(Sequence& step, float distance);
    void SpinSlotOther(float timeSpin);
    void Reveal();
    void ShowBetPot();
    void ShowCoinEffect();

    bool isCancel_ = false;
};
