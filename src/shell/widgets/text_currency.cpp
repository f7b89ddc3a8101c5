/*
 * Formats an amount onto a label and keeps it for later sums.
 */
#include "shell/widgets/text_currency.h"

#include "platform/engine/tween.h"
#include "shell/utilities/game_utils.h"

void TextCurrency::ParseData(qint64 value) {
    value_ = value;
    UpdateText(value);
}

void TextCurrency::UpdateText(qint64 value) {
    txtValue->SetText(GameUtils::FormatMoneyDot(value ? value : value_));
}

void TextCurrency::AddValueAnimtion(qint64 current, qint64 max, float seconds) {
    Tween::Kill(this);
    ParseData(current);
    // Each step goes through `ParseData`, so `Value()` follows the number on screen, not the
    // target.
    Tween::Count(this, current, max, seconds, [this](qint64 value) { ParseData(value); }).Ease(QEasingCurve::Linear);
}
