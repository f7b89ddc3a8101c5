#pragma once

#include "platform/ui/pointer_area.h"

/// A control beside the table, whose panel slides off the screen while it may not be used.
class SidePanel : public PointerArea {
    Q_OBJECT
    QML_ANONYMOUS
public:
    WIRED(Node, panel)
    /// Where the panel waits while hidden; shown, it is at 0.
    TUNED(float, hiddenX, 200)

    virtual void Show(bool isShow);
    bool IsShown() const { return isShow_; }

protected:
    void Awake() override;

private:
    bool isShow_ = false;
};
