#include "platform/ui/button.h"

namespace {

/// The topmost active item that ends the search: a button that answers Escape, or a blocker.
QQuickItem* FindEscapeTarget(QQuickItem* item) {
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* target = FindEscapeTarget(*child)) return target;
    }
    const auto* button = qobject_cast<Button*>(item);
    return (button && button->answersEscape) || qobject_cast<Blocker*>(item) ? item : nullptr;
}

}  // namespace

void Button::Click() {
    if (!Interactable()) return;
    emit clicked();
    onClick();
}

void Button::PressEscape(QQuickItem* root) {
    if (auto* button = qobject_cast<Button*>(FindEscapeTarget(root))) button->Click();
}
