// The pop-ups that every stage of the tutorial uses.
#pragma once

#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/dialogs/base_dialog.h"

/// A tutorial pop-up: it fades slowly in and out, without a sound.
class TutorialBaseDialog : public BaseDialog {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Runs at most once, when the player has done what the pop-up asks.
    Callback<> callbackTut;

protected:
    void AnimationShow() override;
    void AnimationHide() override;
};

/// A text bubble, which may wait for a tap once there has been time to read it.
class TutorialContentDialog : public TutorialBaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/Tutorial/TutorialContentDialog";
    /// The same, spoken by the coach.
    static constexpr auto kGirlPath = "GUI/Dialogs/Tutorial/TutorialGirlDialog";

    WIRED(Label, txtContent)
    WIRED(Label, txtTime)
    /// "Tap to continue" and its countdown.
    WIRED(Node, canContinue)
    /// Covers the screen, and so also keeps the player from the table.
    WIRED(Node, tranTap)

    /// Opens the bubble at `path`, unless it is open, and shows the Tutorial text `key` at the local position `pos`.
    static TutorialContentDialog* Say(const QString& key, QVector2D pos, const QString& path = kPath);
    /// Closes whichever bubble is open, without its callback.
    static void Dismiss();

    void OnTutorial(const QString& content, QVector2D pos);
    void SetNeedTap(bool isCloseOnTapped, Callback<> callback);
    Q_INVOKABLE void OnClickTap();

protected:
    void OnCompleteShow() override;
    void Update() override;

private:
    static constexpr float kReadingSeconds = 2.8f;

    Sequence AnimFlashContinue();

    bool isCloseOnTapped_ = false;
    bool doneAnim_ = false;
    float timeWaitContinue_ = kReadingSeconds;
    int timeShow_ = 0;
};

/// Where a tap frame stands on its widget, in canvas units, y up: its size, either the widget's grown by `grow` or
/// a fixed `size`, and the offset of its centre from the widget's.
struct FrameFit {
    QVector2D grow;
    std::optional<QVector2D> size;
    QVector2D offset;
};

/// The frame's size around a widget's `area`: a set size is widened to enclose the whole widget.
QVector2D FramedSize(const QRectF& area, const FrameFit& fit);

/// A pulsing frame that stays on a widget. It hears a press there and lets it through.
class TutorialClickDialog : public TutorialBaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/Tutorial/TutorialClickDialog";

    WIRED(Node, rectBt)
    WIRED(Node, rectBorder)
    /// Dims everything else and keeps taps from it.
    OBSERVED(bool, isModal, IsModal, false)
    /// Another dialog has opened over the target, so the frame stands aside until it closes.
    OBSERVED(bool, isCovered, IsCovered, false)
    /// The target is on show, with its centre on the screen.
    OBSERVED(bool, isTargetShown, IsTargetShown, true)
    /// The target is out of view and not on its way back: gone, or hidden or clipped away and at rest, as on a page
    /// that has been left. It cannot be pressed, so a tap anywhere ends the step. One still gliding into view, with
    /// the page or dialog that brings it, is waited for.
    OBSERVED(bool, isTargetLost, IsTargetLost, false)

    bool isNeedClose = true;

    /// Opens the frame, unless it is open, and puts it on `target` at once, as `fit` says. It closes on the press.
    static TutorialClickDialog* PointAt(const QQuickItem* target, FrameFit fit = {}, Callback<> callback = {});

    Q_INVOKABLE void OnClickTutorial();

protected:
    void OnCompleteShow() override;
    void LateUpdate() override;

private:
    void FollowTarget();

    /// How long a target out of view must have stood still to count as lost.
    static constexpr float kRestSeconds = 0.3f;

    QPointer<const QQuickItem> target_;
    FrameFit fit_;
    QPointF lastCentre_;
    float stillSeconds_ = 0;
};

/// A card that explains a control. Its button unlocks after a moment.
class TutorialActionDialog : public TutorialBaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kDragCuePath = "GUI/Dialogs/Tutorial/TutorialDragCueDialog";
    static constexpr auto kForceCuePath = "GUI/Dialogs/Tutorial/TutorialForceCueDialog";
    static constexpr auto kAimLinePath = "GUI/Dialogs/Tutorial/TutorialAimLine";

    WIRED(Button, btAction)
    WIRED(Label, txtTime)
    TUNED(float, timeShowButton, 0.9f)

    static TutorialActionDialog* Open(const QString& path, Callback<> callback = {});

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void OnClickTutorial();

protected:
    void OnCompleteShow() override;

private:
    Routine UnlockButton();
};
