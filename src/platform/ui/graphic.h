#pragma once

#include <QColor>

#include "platform/engine/node.h"

/// A widget with a colour: a label's text colour, a picture's tint.
class Graphic : public Node {
    Q_OBJECT
    QML_ANONYMOUS
public:
    OBSERVED(QColor, color, Color, Qt::white)
};
