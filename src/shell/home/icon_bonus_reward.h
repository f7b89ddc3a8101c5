#pragma once

#include "platform/ui/label.h"
#include "shell/home/base_icon.h"

/// Offers a few coins while the device is offline, to be collected once it is online again.
class IconBonusReward : public BaseIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtInternet)
    WIRED(Label, txtReward)
    WIRED(Node, panelBonus)

    void OnClickIcon() override;

protected:
    void Init() override;

private:
    void OnCollected();
};
