#pragma once

#include "table/controls/side_panel.h"

/// The wheel beside the table that turns the cue by hairs: clockwise when rolled down.
class CueControlRotate : public SidePanel {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Canvas units that the wheel's surface has rolled upwards.
    OBSERVED(float, textureOffset, TextureOffset, 0)

protected:
    void OnDrag(const Pointer& pointer) override;
};
