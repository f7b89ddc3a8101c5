#pragma once

#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "progression/missions/mission_data.h"
#include "shell/notices/notify_popup_manager.h"

/// The notice of a mission that has reached its target.
class MissionNotify : public BaseNotifyPopup {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgProgress)
    WIRED(Label, txtProgress)
    WIRED(Label, txtName)
    WIRED(Picture, imgIcon)

    /// `data` holds a copy of the `MissionData`.
    void ParseData(const std::any& data) override;

protected:
    Tween ShowAnni() override;

private:
    void ShowCount(qint64 count);

    MissionData mission_;
};
