#pragma once

#include "platform/ui/pointer_area.h"

/// The wheel beside the table that turns the cue by hairs: clockwise when rolled down.
class CueControlRotate : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panel)
    /// Canvas units that the wheel's surface has rolled upwards.
    OBSERVED(float, textureOffset, TextureOffset, 0)

    void Show(bool isShow);

protected:
    void Awake() override;
    void OnDrag(const Pointer& pointer) override;

private:
    bool isShow_ = false;
};
