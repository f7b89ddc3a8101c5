#pragma once

#include <array>

#include "progression/common/reward_widgets.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/text_progress.h"

/// One reel of the slot machine.
class Game777Reel : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The strip that moves.
    WIRED(Node, panel)
    OBSERVED(int, digit, Digit, 7)
    OBSERVED(bool, celebrating, Celebrating, false)

    /// Rolls to `result`; the reels further right, by `index`, start later.
    Tween Spin(int index, int result);
};

/// The three-reel slot machine, with one free spin an hour.
class Game777 : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    using Digits = std::array<int, 3>;

    WIRED_LIST(Game777Reel, reels)
    /// Disabled during a spin.
    WIRED_LIST(Button, buttons)
    WIRED(TextProgress, progress)
    WIRED(Label, txtAmount)

    static bool CheckBigWin(const Digits& digits);
    /// The digits read as a number; three alike make a fourth.
    static qint64 GetWinMoney(const Digits& digits);

    Q_INVOKABLE void ClickSpin();
    Q_INVOKABLE void ClickPaytable();

protected:
    void Update() override;
    void OnDisable() override { win_.Settle(); }

private:
    void Spin();
    /// Asks whether to watch a video for a spin before the hour is up.
    void OfferVideoSpin();
    void CompleteSpin(const Digits& digits);
    void ShowWin(qint64 winMoney);
    void SetInteractive(bool interactive);

    PendingPrize win_;
};

/// The screen that holds the machine.
class Game777Dialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Games/777/Game777Dialog";
};

/// Lists examples of what the machine pays.
class Game777PayTable : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Games/777/Game777Paytable";
};

/// One example of the pay table.
class Game777PayTableItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtValue)
    TUNED(QList<int>, values, {})

protected:
    void Awake() override;
};

/// Opens the machine, and shows that a spin waits or when it will.
class IconGame777 : public NotiIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtTimer)

    void OnClickIcon() override;

protected:
    void Init() override { CustomUpdate(); }
    void CustomUpdate() override;
};
