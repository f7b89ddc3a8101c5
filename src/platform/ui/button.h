#pragma once

#include "platform/ui/pointer_area.h"

/// A button; `KitButton` draws one. A template binds `onClicked`, code adds to `onClick`. It plays no sound itself.
class Button : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Tone { Green, Blue, Red, Gold, Grey };
    Q_ENUM(Tone)

    OBSERVED(bool, interactable, Interactable, true)
    OBSERVED(Tone, tone, ColorTone, Tone::Green)
    /// Escape clicks the topmost such button that no `Blocker` covers.
    TUNED(bool, answersEscape, false)

    /// What a tap does; nothing while the button is not interactable.
    virtual void Click();

    /// Clicks the button at or below `root` that answers Escape, if there is one.
    static void PressEscape(QQuickItem* root);

    Event<> onClick;

signals:
    void clicked();

protected:
    void OnPointerClick(const Pointer&) override { Click(); }
};
