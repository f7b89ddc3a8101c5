#pragma once

#include "shell/dialogs/base_dialog.h"

/// A short pause before a purchase. It closes by itself, and only then runs the callback it was opened with.
class PleaseWaitDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/PleaseWait/PleaseWaitDialog";

    void OnShow(Callback<> callback) override;

protected:
    void AnimationShow() override;
    void AnimationHide() override;
    void OnCompleteHide() override;

private:
    Routine CloseSoon();

    Callback<> callbackDisable_;
};
