/*
 * Passes changes of the text on to `onValueChanged`, with the new text.
 */
#include "platform/ui/input_field.h"

InputField::InputField() {
    connect(this, &InputField::textChanged, this, [this] { onValueChanged(Text()); });
}
