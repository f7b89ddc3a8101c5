#pragma once

#include "platform/ui/label.h"

/// A signed amount that floats upwards.
class CoinFX : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panel)
    WIRED(Label, txtMoney)

    /// A rise that is under way starts again, and its callback is dropped.
    void CoinFx(qint64 money, Callback<> callback = {});
};
