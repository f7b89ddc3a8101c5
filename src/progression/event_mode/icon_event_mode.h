#pragma once

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/home/base_icon.h"
#include "shell/home/tab_home.h"

/// The way into the event mode: first among its siblings while it can be played, and last while it counts down.
class IconEventMode : public BaseIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(SpecialTabContent, specialTab)
    WIRED(Node, tranPlayNow)
    WIRED(Label, tranPlayIn)
    WIRED(Button, btIcon)

    void OnClickIcon() override;

protected:
    void Init() override { UpdateTime(); }
    void Update() override;

private:
    void UpdateTime();

    std::optional<bool> placedAsPlayable_;
};

