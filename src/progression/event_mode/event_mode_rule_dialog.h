#pragma once

#include "progression/event_mode/event_prize_bar.h"
#include "shell/dialogs/base_dialog.h"

/// Explains the event mode, and runs its bar up to the first prize as an example.
class EventModeRuleDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/EventMode/EventRuleDialog";

    WIRED(EventPrizeBar, bar)

    void OnShow(Callback<> callback) override;
};

