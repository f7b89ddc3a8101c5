#pragma once

#include "platform/ui/button.h"

/// A button that is on or off. It raises its event on every change, also one made from code.
class Toggle : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY isOnChanged)
public:
    /// Of the exclusive toggles under one parent at most one is on, and a tap never switches it off.
    TUNED(bool, exclusive, false)

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    void Click() override;

    Event<bool> onValueChanged;

signals:
    void isOnChanged();
    void valueChanged(bool on);

private:
    bool on_ = false;
};
