#pragma once

#include "platform/ui/pointer_area.h"

/// Tells its template where it is pressed, from the first touch to the last.
class TouchPad : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
signals:
    void touched(QVector2D position);

protected:
    void OnPointerDown(const Pointer& pointer) override { emit touched(pointer.position); }
    void OnDrag(const Pointer& pointer) override { emit touched(pointer.position); }
};
