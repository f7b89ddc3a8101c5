#pragma once

#include "match/tutorial/tutorial_dialogs.h"
#include "shell/core/mono_singleton.h"

/// The tutorial's steps on the home screen: the first box, the nickname, the first room, and in a later run the shop's
/// free card. A step only points and listens: the widget under its frame does the work.
class TutorialStepManager : public MonoSingleton<TutorialStepManager, Lifetime::Scene> {
public:
    // The sequences besides the tutorial's own, which has no name.
    static constexpr auto ARG_TUT_GET_CARD = "card";
    /// Asked for with a cue's id once the player holds the cards to buy it or to upgrade it. Neither has steps yet.
    static constexpr auto ARG_TUT_BUY_CUE = "cue_buy";
    static constexpr auto ARG_TUT_UPGRADE_CUE = "cue_upgrade";

    /// Starts the steps that are due, and tells whether there are any.
    static bool CheckAppendTutorial();
    static bool CheckTutorialFreeCard();
    /// False while a named sequence waits or runs, which the home screen's pop-ups must not cover.
    static bool CheckNoOtherTutorial() { return Pending().arg.isEmpty(); }
    /// Starts the sequence `arg` on the next frame.
    static void SummonTutorialStepManager(const QString& arg, const QStringList& args = {});
    /// Keeps the sequence `arg` for the next visit of the home screen.
    static void RegisterAppendTutorial(const QString& arg, const QStringList& args = {});

protected:
    void Start() override;

private:
    /// Shows the coach's text `key` in the middle of the screen and a frame on `target`; a press there ends both, and
    /// runs `callback`. The coach speaks from one bubble per visit: once a press has closed it, later steps of the
    /// visit only frame their target.
    void OnShowTutorialClickAndContent(const QString& key, const QQuickItem* target, FrameFit fit = {},
                                       Callback<> callback = {});
    /// Opens the frame on `target`, or moves it there at once when it is open, to wait for a press that runs `next`;
    /// the frame closes at that press only when it `closes`.
    TutorialClickDialog* PointOnAndWait(const QQuickItem* target, FrameFit fit, Callback<> next, bool closes);

    void TutorialOpenBox();
    Routine IeShowChangeNickName();
    void OnShowSetNickname();
    void TutorialJoinRoom();

    void TutorialGetFreeCard();
    void PointAtCardTab();
    void PointAtFreeCard();
    void TakeFreeCard();

    /// The sequence asked for, which outlives the scene until one of its steps is reached.
    struct Request {
        QString arg;
        QStringList args;
    };
    static Request& Pending() { return World::Local<Request>(); }

    /// The coach's bubble of this visit, open or closed; null until the first step has opened it.
    QPointer<TutorialContentDialog> tutContent;
};
