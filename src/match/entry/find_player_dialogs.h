#pragma once

#include "match/entry/opponent_search.h"
#include "match/players/player_common.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/utilities/game_utils.h"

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

/// One player's stake: a chip and its amount on a plate.
class FindPlayerPot : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Label, txtBet)
    WIRED(Picture, imgChip)

    void ParseData(qint64 bet);
    /// Parks the plate at `position`, empty and fading in.
    void Clear(QVector2D position);
    /// Slides the plate to the local x `endValue`, from the side `dir` points away from.
    Tween MovePlayerPot(float endValue, float timePer, Callback<> callback = {});
    /// Counts the stake down to nothing over `totalTime`; the chip and the amount fade over the second half, and
    /// the empty plate stays.
    void ShowTextEff(float totalTime);
    void HideBG(float timePer) { Tween::Fade(this, 0, timePer); }

private:
    void ShowAmount(qint64 amount);
    /// Brings back the chip and the amount that a count-down faded.
    void ShowStake();

    qint64 betAmount_ = 0;
};

/// The two stakes and the pot between them, into which both are paid before a match.
class FindPlayerPotManager : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Node, betPot)
    WIRED(Label, betText)
    WIRED(FindPlayerPot, mainPot)
    WIRED(FindPlayerPot, otherPot)

    /// Both players stake `bet`.
    void ParseData(qint64 bet);
    void Clear();
    Tween MoveBetPot(float endValue, float timePer);
    /// Slides the stakes `endValue` apart from the centre; `callback` runs when the user's has arrived.
    void MovePlayerPot(Callback<> callback, float endValue, float timePer);
    /// Flies both stakes into the pot and counts it up; then `done` runs, unless the show has been stopped.
    void ShowCoinEffect(Callback<> done);
    void Hide() {
        for (FindPlayerPot* stake : {mainPot, otherPot}) stake->HideBG(0.5f);
    }

private:
    void ShowTotal(qint64 amount) { betText->SetText(GameUtils::FormatMoneyDot(amount)); }

    qint64 totalBet_ = 0;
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
    WIRED(FindPlayerPotManager, potManager)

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

    bool isCancel_ = false;
};
