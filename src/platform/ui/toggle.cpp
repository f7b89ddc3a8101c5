/*
 * Keeps the on state and, when an exclusive toggle turns on, switches off its exclusive siblings.
 */
#include "platform/ui/toggle.h"

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnWithoutNotify(on);
    // Values set while QML is still building the component raise `isOnChanged` but not the value
    // events.
    if (!isComponentComplete()) return;
    emit valueChanged(on);
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    if (std::exchange(on_, on) == on) return;
    emit isOnChanged();
    if (!on || !exclusive || !parentItem()) return;
    for (QQuickItem* sibling : parentItem()->childItems()) {
        // Siblings go through `SetOn`, so they notify even when this toggle was set silently.
        if (auto* other = qobject_cast<Toggle*>(sibling); other && other != this && other->exclusive)
            other->SetOn(false);
    }
}

void Toggle::Click() {
    if (Interactable()) SetOn(exclusive || !on_);
    Button::Click();
}
