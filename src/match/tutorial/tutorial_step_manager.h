#pragma once

#include "shell/core/mono_singleton.h"

class TutorialClickDialog;

/// The tutorial's steps on the home screen: the first box, the nickname, the first room, and in a later run the shop's
/// free card. A step only points and listens: the widget under its frame does the work.
class TutorialStepManager : public MonoSingleton<TutorialStepManager, Lifetime::Scene> {
public:
    /// Starts the steps that are due, and tells whether there are any.
    static bool CheckAppendTutorial();
    static bool CheckTutorialFreeCard();
    /// False while the free-card steps run, which the home screen's pop-ups must not cover.
    static bool CheckNoOtherTutorial() { return !Find() || !Find()->leadsToFreeCard_; }

protected:
    void Start() override;

private:
    /// Shows the coach's text `key` beside a frame on `target`; a press there ends both, and runs `callback`.
    void OnShowTutorialClickAndContent(const QString& key, const QQuickItem* target, Callback<> callback = {});

    void TutorialOpenBox();
    Routine IeShowChangeNickName();
    void OnShowSetNickname();
    void TutorialJoinRoom();

    void TutorialGetFreeCard();
    Routine PointAtCardTab();
    Routine PointAtFreeCard();

    bool leadsToFreeCard_ = false;
};
