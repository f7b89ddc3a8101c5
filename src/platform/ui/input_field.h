#pragma once

#include "platform/engine/node.h"

/// One line of typed text; `KitInput` draws it.
class InputField : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    InputField();

    OBSERVED(QString, text, Text, {})
    OBSERVED(int, characterLimit, CharacterLimit, 64)

    Event<QString> onValueChanged;

signals:
    /// Enter was pressed.
    void submitted();
};
